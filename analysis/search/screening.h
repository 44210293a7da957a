#pragma once

// Which options the searches may use.

#include "analysis/state.h"

namespace zqr::analysis {

// What an option is bought or sold for: its ask or its bid. 0 when it has none.
constexpr float strat_trade_price(const OptionPriceEntry& option, Side side) {
    return side == Side::Long ? option.ask : option.bid;
}

// Whether an option has the price that this side needs, and meets the selection criteria for it.
bool strat_option_passes_screen(const ValuedOption& option, Side side, const AnalysisState& state);

// Makes a leg one of the state's options, without any contracts yet.
void strat_set_option_leg(PositionLeg& leg, int row, Side side, const AnalysisState& state);

}  // namespace zqr::analysis
