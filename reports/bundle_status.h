#pragma once

namespace zqr::reports {

enum class BundleKind { Frame, Daily, Weekly, Group, Portfolio };

// The " Output Bundled Reports " screen. Frame draws it empty; the other kinds name their reports in it.
void rpt_show_bundle_status(BundleKind kind);

}  // namespace zqr::reports
