#pragma once

namespace zqr::optdata {

// The volatility screen: computes one ticker's volatility after another, until Esc or a run for all tickers.
void opt_run_volatility_screen();

}  // namespace zqr::optdata
