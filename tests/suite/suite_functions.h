#pragma once

// The functions that the menu offers, to be run in process.

#include <string_view>

#include "analysis/program.h"
#include "criteria/program.h"
#include "optdata/program.h"
#include "portfolio/program.h"
#include "reports/program.h"

namespace zqr::test {

struct SuiteFunction {
    std::string_view name;
    int (*main)(const CommandLine&) = nullptr;
    int code = 0;
};

inline constexpr SuiteFunction kAnalysis{"Analysis", analysis::ana_main, 1600};
inline constexpr SuiteFunction kOptionList{"OptionList", optdata::opt_data_main, 560};
inline constexpr SuiteFunction kOptionPrices{"OptionPrices", optdata::opt_data_main, 579};
inline constexpr SuiteFunction kVolatility{"Volatility", optdata::opt_data_main, 704};
inline constexpr SuiteFunction kMarginCriteria{"MarginCriteria", criteria::crit_main, 432};
inline constexpr SuiteFunction kSelectionCriteria{"SelectionCriteria", criteria::crit_main, 448};
inline constexpr SuiteFunction kManager{"Manager", portfolio::pm_main, 1056};
inline constexpr SuiteFunction kUpdate{"Update", portfolio::pm_main, 1072};
inline constexpr SuiteFunction kReorganise{"Reorganise", portfolio::pm_main, 1088};
inline constexpr SuiteFunction kReports{"Reports", reports::rpt_main, 864};

// What the last window of every run says, since the sandbox has no next program to start.
inline constexpr std::string_view kEndOfRun = "Function not installed.";

// Runs a function as the menu starts it: in a program that knows nothing but what the files tell it.
void run_function(const SuiteFunction& function);

// How many times its usual length a seeded test runs: ZQR_SOAK, or 1.
int soak_factor();

}  // namespace zqr::test
