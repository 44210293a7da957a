#pragma once

namespace zqr::analysis {

// Three loops within each other: the ticker, its pricing dates, and the menu of each date. Returns on Esc at
// the ticker prompt, and when a ticker has no options at all.
void ana_run_analysis();

}  // namespace zqr::analysis
