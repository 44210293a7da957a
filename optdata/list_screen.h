#pragma once

namespace zqr::optdata {

// The option list screen: keeps one ticker's list after another, until Esc at the ticker.
void opt_run_list_screen();

}  // namespace zqr::optdata
