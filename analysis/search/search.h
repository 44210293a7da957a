#pragma once

// The searches themselves: each position that may be built is sized to the capital, valued and ranked.

#include <functional>
#include <span>

#include "analysis/search/candidates.h"
#include "analysis/search/strategy.h"
#include "analysis/state.h"

namespace zqr::analysis {

// How a search reports while it runs. Either may be left empty.
struct SearchProgress {
    std::function<bool(const PositionLegTable&)> trying;  // false stops the search
    std::function<void(const Economics&)> recorded;       // a position has entered the list
};

// From the least that a search can come to, to the most.
enum class SearchOutcome { NothingToTry, NothingAffordable, NothingProfitable, Found, Stopped };

struct SearchResult {
    SearchOutcome outcome = SearchOutcome::NothingToTry;
    CandidateList candidates;  // empty unless Found
};

// Each position is sized to what the capital carries with its opening commissions. A candidate has a
// positive return, and at least the account's cut-off as its break-even probability.
SearchResult strat_find_strategies(const AnalysisState& state, std::span<const StrategyNumber> strategies,
                                   const SearchProgress& progress = {});

// Tries each option within 10 of the stock price alone, bought or sold. The capital also pays the commission.
SearchResult strat_find_straight(const AnalysisState& state, Side side, double capital,
                                 const SearchProgress& progress = {});

}  // namespace zqr::analysis
