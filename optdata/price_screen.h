#pragma once

namespace zqr::optdata {

// The option price screen: takes the quotes of one ticker and day after another, until Esc at the ticker.
void opt_run_price_screen();

}  // namespace zqr::optdata
