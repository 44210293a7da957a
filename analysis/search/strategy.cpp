/*
 * Holds the fixed table of strategies, from which the searches and the list take their texts,
 * codes, kinds and sides. An entry's place must match its number in StrategyNumber, and its sides
 * must follow the row order of strat_combinations: the butterfly's Short, Long, Long stand for
 * body, lower wing and upper wing. The array's size comes from the last number, so a missing entry
 * would still compile and leave a blank one at the end.
 */
#include "analysis/search/strategy.h"

namespace zqr::analysis {
namespace {

using enum PositionKind;
using enum Side;

// In the order of StrategyNumber.
constexpr std::array<Strategy, static_cast<int>(StrategyNumber::StraightWrite)> kStrategies{{
    {.text = "bull spread", .code = "BLSPRD", .kind = Spread, .sides = {Long, Short}},
    {.text = "bear spread", .code = "BRSPRD", .kind = Spread, .sides = {Short, Long}},
    {.text = "bullish time spread", .code = "BLTSPRD", .kind = Spread, .sides = {Short, Long}},
    {.text = "neutral time spread", .code = "NEUTSPRD", .kind = Spread, .sides = {Short, Long}},
    {.text = "bearish time spread", .code = "BRTSPRD", .kind = Spread, .sides = {Short, Long}},
    {.text = "diagonal bull spread", .code = "DIAGBL", .kind = Spread, .sides = {Short, Long}},
    {.text = "diagonal bear spread", .code = "DIAGBR", .kind = Spread, .sides = {Short, Long}},
    {.text = "butterfly spread", .code = "BUTTRFLY", .kind = Butterfly, .sides = {Short, Long, Long}},
    {.text = "buy straddle", .code = "BSTRDL", .kind = Straddle, .sides = {Long, Long}},
    {.text = "sell straddle", .code = "SSTRDL", .kind = Straddle, .sides = {Short, Short}},
    {.text = "buy strangle", .code = "BSTRGL", .kind = Straddle, .sides = {Long, Long}},
    {.text = "sell strangle", .code = "SSTRGL", .kind = Straddle, .sides = {Short, Short}},
    {.text = "sell covered straddle", .code = "SCSTRDL", .kind = TwoShortsCovered, .sides = {Short, Short}},
    {.text = "sell covered strangle", .code = "SCSTRGL", .kind = TwoShortsCovered, .sides = {Short, Short}},
    {.text = "var. ratio call write", .code = "VARRCWR", .kind = TwoShortsCovered, .sides = {Short, Short}},
    {.text = "covered call write", .code = "COVCWR", .kind = CoveredWrite, .sides = {Short}},
    {.text = "straight buy", .kind = SingleOption, .sides = {Long}},
    {.text = "straight write", .kind = SingleOption, .sides = {Short}},
}};

}  // namespace

// Numbers start at 1 and the array at 0, so StraightWrite, 18, reads element 17. A number of 0,
// the list's entry for all strategies, must not come here.
const Strategy& strat_strategy(StrategyNumber number) {
    return kStrategies[static_cast<int>(number) - 1];
}

std::string_view strat_strategy_code(StrategyNumber number) {
    return strat_strategy(number).code;
}

// The last listed number is also the count: 16 for a stock, 12 otherwise.
int strat_strategy_count(const AnalysisState& state) {
    return static_cast<int>(state.is_stock() ? StrategyNumber::CoveredCallWrite
                                             : StrategyNumber::SellStrangle);
}

}  // namespace zqr::analysis
