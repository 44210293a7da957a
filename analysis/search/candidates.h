#pragma once

// The best positions that a search has found.

#include <vector>

#include "analysis/position/economics.h"
#include "analysis/search/strategy.h"
#include "analysis/state.h"

namespace zqr::analysis {

inline constexpr int kMaxCandidates = 10;

struct CandidatePosition {
    StrategyNumber strategy = StrategyNumber::BullSpread;
    PositionLegTable position;
    Economics economics;
};

// By position return, highest first; equal returns in the order in which they were found.
using CandidateList = std::vector<CandidatePosition>;

// False when the list is full of candidates that are at least as good.
bool strat_record_candidate(CandidateList& candidates, const CandidatePosition& candidate);

// Makes a candidate the state's position.
void strat_load_candidate(const CandidatePosition& candidate, AnalysisState& state);

}  // namespace zqr::analysis
