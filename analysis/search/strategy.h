#pragma once

// The strategies that the searches know.

#include <array>
#include <string_view>

#include "analysis/state.h"

namespace zqr::analysis {

// The numbers are the places in the Strategy Selection list and in strategy.dat.
enum class StrategyNumber {
    BullSpread = 1,
    BearSpread,
    BullishTimeSpread,
    NeutralTimeSpread,
    BearishTimeSpread,
    DiagonalBullSpread,
    DiagonalBearSpread,
    Butterfly,
    BuyStraddle,
    SellStraddle,
    BuyStrangle,
    SellStrangle,

    // These hold stock, so an index does not have them.
    SellCoveredStraddle,
    SellCoveredStrangle,
    VariableRatioWrite,
    CoveredCallWrite,

    // These have commands of their own and are not in the list.
    StraightBuy,
    StraightWrite,
};

inline constexpr int kMaxStrategyOptions = 3;
inline constexpr int kStrategyTextWidth = 21;

struct Strategy {
    std::string_view text;
    std::string_view code;  // for the portfolio
    PositionKind kind = PositionKind::Typed;
    std::array<Side, kMaxStrategyOptions> sides{};  // of the option legs, slot by slot
};

const Strategy& strat_strategy(StrategyNumber number);

// Empty for a straight buy or write.
std::string_view strat_strategy_code(StrategyNumber number);

// How many strategies the list has for the ticker.
int strat_strategy_count(const AnalysisState& state);

}  // namespace zqr::analysis
