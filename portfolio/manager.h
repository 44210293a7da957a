#pragma once

namespace zqr::portfolio {

// The portfolio manager: asks for one account after another, and lists and edits its transactions.
void pm_run_manager();

}  // namespace zqr::portfolio
