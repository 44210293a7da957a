#pragma once

// The 15 rules by which a stock's day is judged.

#include "analysis/trend/beliefs.h"
#include "analysis/trend/rated_day.h"

namespace zqr::analysis {

RuleResults trd_fire_stock_rules(const RatedDay& day);
TrendBeliefs trd_apply_stock_rules(const RatedDay& day);

}  // namespace zqr::analysis
