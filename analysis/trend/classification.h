#pragma once

// The trend state of each rated day. It follows from the state of the day before, the day's beliefs, and a
// few indicators that start, strengthen, weaken or end a trend by themselves.

#include "analysis/trend/beliefs.h"
#include "analysis/trend/rated_day.h"

namespace zqr::analysis {

// A state, and the number of days that it has lasted.
struct TrendRun {
    TrendState state = TrendState::None;
    int age = 1;
};

TrendState trd_next_state(const TrendRun& run, const TrendBeliefs& beliefs, const RatedDay& day);

// Fills trend_state from kFirstJudgedDay on: by the market rules for an index, else by the stock rules.
void trd_classify_days(TickerKind kind, const PriceHistory& prices, TrendWorkspace& workspace);

}  // namespace zqr::analysis
