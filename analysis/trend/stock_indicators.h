#pragma once

#include "analysis/trend/workspace.h"

namespace zqr::analysis {

// Fills the series that the stock rules read.
void trd_calc_stock_indicators(const PriceHistory& prices, TrendWorkspace& workspace);

}  // namespace zqr::analysis
