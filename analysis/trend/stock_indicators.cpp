/*
 * Works out the indicator series of one stock from its bars and volume and leaves them in the
 * workspace, where the stock rules read them.
 */
#include "analysis/trend/stock_indicators.h"

#include "analysis/trend/averages.h"
#include "analysis/trend/directional_movement.h"
#include "analysis/trend/indicators.h"

namespace zqr::analysis {
namespace {

constexpr float kVolumeSmoothing = 0.095F;
constexpr int kMoneyFlowIndexDays = 10;

}  // namespace

void trd_calc_stock_indicators(const PriceHistory& prices, TrendWorkspace& workspace) {
    const PriceBars& bars = prices.bars;
    trd_calc_stock_averages(bars, workspace);
    workspace.volume_average = trd_calc_volume_average(kVolumeSmoothing, prices.volume);
    workspace.accumulation = trd_calc_money_flow(kAccumulationDays, bars, prices.volume);
    workspace.stochastic = trd_calc_stochastic(kStochasticDays, bars);
    trd_calc_on_balance_volume(bars.close, prices.volume, workspace);
    // Must follow the step above, which fills the line read here. The line covers the whole
    // history, so the window of an early rated day can reach back before day 0.
    trd_calc_obv_channel(workspace.obv_line, workspace);
    trd_calc_price_channel(bars, workspace);
    workspace.money_flow_index = trd_calc_money_flow_index(kMoneyFlowIndexDays, bars, prices.volume);
    trd_calc_directional_movement(bars, workspace);
}

}  // namespace zqr::analysis
