/*
 * Keeps a ranked list of at most ten positions and copies a chosen one, with its strategy's kind
 * and code, into the analysis state.
 */
#include "analysis/search/candidates.h"

#include <algorithm>

namespace zqr::analysis {

bool strat_record_candidate(CandidateList& candidates, const CandidatePosition& candidate) {
    // The strict comparison puts a newcomer behind its equals: 5 into 7, 5, 3 goes in before the
    // 3.
    const auto place = std::ranges::find_if(candidates, [&](const CandidatePosition& held) {
        return held.economics.position_return < candidate.economics.position_return;
    });
    if (place - candidates.begin() >= kMaxCandidates) return false;
    candidates.insert(place, candidate);
    if (std::ssize(candidates) > kMaxCandidates) candidates.pop_back();
    return true;
}

void strat_load_candidate(const CandidatePosition& candidate, AnalysisState& state) {
    state.position = candidate.position;
    state.position_kind = strat_strategy(candidate.strategy).kind;
    state.strategy_code = strat_strategy_code(candidate.strategy);
}

}  // namespace zqr::analysis
