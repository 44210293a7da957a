#pragma once

// The two files that the criteria program writes and the analysis reads, in the option data directory.
// The initial values of both records are their defaults, which also stand in for what a short file lacks.

#include <array>
#include <cstdint>
#include <optional>

namespace zqr {

// ZQRMARG.DAT. Rates and margins are in hundredths of a percent, the minimums in cents a share.
struct MarginCriteriaFile {
    struct OptionMargins {
        std::int16_t initial = 0;
        std::int16_t maintenance = 0;
        std::int16_t minimum = 0;
    };
    struct StockMargins {
        std::int16_t initial = 0;
        std::int16_t maintenance = 0;
    };

    char exclude_maintenance = 'Y';
    std::int16_t credit_rate = 500;
    std::int16_t debit_rate = 800;
    std::int16_t short_account_rate = 0;
    OptionMargins stock_option{2000, 1000, 0};
    OptionMargins index_option{1500, 1000, 0};
    StockMargins long_stock{5000, 2500};
    StockMargins short_stock{5000, 3000};

    // The numbers in the order of the file and of the screen.
    static constexpr int kValueCount = 13;
    std::array<std::int16_t*, kValueCount> values();
};

// Nothing when the file cannot be opened.
std::optional<MarginCriteriaFile> opt_read_margin_criteria();
[[nodiscard]] bool opt_write_margin_criteria(MarginCriteriaFile criteria);

// Which options the straight buy or write looks at.
enum class MoneyCondition : char { Both = 'B', InTheMoney = 'I', OutOfTheMoney = 'O' };

// ZQRSCRN.DAT. "Short" limits are for options sold, "long" ones for options bought.
struct SelectionCriteriaFile {
    struct Range {
        double low = 0.0;
        double high = 999.99;
    };

    // The four bands are percentages below and above: of the stock's volatility for the implied
    // volatility, of the option's price for its theoretical value.
    Range short_iv{.low = 99.99};
    Range long_iv{.low = 99.99};
    Range bid;
    Range ask;
    Range short_tv{.low = 99.99};
    Range long_tv{.low = 99.99};
    std::int32_t volume_min = 0;
    std::int32_t open_interest_min = 0;
    MoneyCondition buy_condition = MoneyCondition::Both;
    MoneyCondition sell_condition = MoneyCondition::Both;

    // The ends of the ranges in the order of the file and of the screen.
    static constexpr int kValueCount = 12;
    std::array<double*, kValueCount> values();
};

// Nothing when the file cannot be opened: every option then passes.
std::optional<SelectionCriteriaFile> opt_read_selection_criteria();
[[nodiscard]] bool opt_write_selection_criteria(SelectionCriteriaFile criteria);
[[nodiscard]] bool opt_remove_selection_criteria();

}  // namespace zqr
