#pragma once

// The 22 rules by which a day of the market is judged.

#include "analysis/trend/beliefs.h"
#include "analysis/trend/rated_day.h"

namespace zqr::analysis {

RuleResults trd_fire_market_rules(const RatedDay& day);
TrendBeliefs trd_apply_market_rules(const RatedDay& day);

}  // namespace zqr::analysis
