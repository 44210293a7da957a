#pragma once

namespace zqr::portfolio {

enum class BatchWork { Update, Reorganise };

// Does the work for each account that the user names, or for all of them.
void pm_run_batch(BatchWork work);

}  // namespace zqr::portfolio
