#pragma once

namespace zqr {

// What the menu asks a program to do: the second argument of its command line.
enum class FunctionCode {
    MarginCriteria = 432,
    SelectionCriteria = 448,
    OptionList = 560,
    OptionPrices = 579,
    Volatility = 704,
    Reports = 849,         // 850 and 851 are prepared alike
    BundledReports = 864,  // and so are 865 and 866
    PortfolioManager = 1056,
    PortfolioUpdate = 1072,
    Reorganisation = 1088,
    Analysis = 1600,
};

}  // namespace zqr
