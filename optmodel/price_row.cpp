/*
 * Draws one option as a screen row of fixed columns. The name is drawn in any case, the quote only
 * if the option has one, and the model's figures only if a valuation comes back. Texts are padded
 * to their column's width, so a short figure also blanks out the cells to its left.
 */
#include "optmodel/price_row.h"

#include "lib/screen/screen.h"
#include "lib/screen/window.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"
#include "optmodel/expiration.h"

namespace zqr {
namespace {

struct Column {
    int col = 0;
    int width = 0;
};

struct NameColumns {
    Column code, month, strike, type;
};

// A strike up to 999.99 fits its six columns. 1250.00 needs seven and takes the blank column
// before the type, 17 on the price screen and 19 in the analysis.
constexpr NameColumns kPriceScreenName{.code = {1, 5}, .month = {7, 3}, .strike = {11, 6}, .type = {18, 4}};
constexpr NameColumns kAnalysisName{.code = {2, 5}, .month = {8, 3}, .strike = {13, 6}, .type = {20, 4}};

// Volume fills columns 38 to 43 and open interest starts at 44, so a seventh digit of the volume
// would land in the open interest.
constexpr Column kBid{23, 6}, kAsk{30, 6}, kVolume{38, 6}, kOpenInterest{44, 6};
constexpr Column kValue{51, 6}, kPercent{59, 3}, kDelta{65, 3}, kGamma{69, 5}, kImpliedVolatility{75, 3};

constexpr ScreenPos kCursorRest{23, 0};

// An amount that is too long runs on into the gap behind its column.
void print(int row, Column column, std::string_view text) {
    scr_print(row, column.col, txt_pad_left(text, column.width));
}

// The counts have no gap between them, so one that is too long would be read as another number.
void print_count(int row, Column column, std::int32_t count) {
    print(row, column, txt_fit_figure(std::to_string(count), column.width));
}

void show_quote(const OptionPriceEntry& option, int row) {
    print(row, kBid, txt_format_two_decimals(option.bid));
    print(row, kAsk, txt_format_two_decimals(option.ask));
    print_count(row, kVolume, option.volume);
    print_count(row, kOpenInterest, option.open_interest);
}

void show_valuation(const OptionValuation& valuation, int row) {
    print(row, kValue, txt_format_two_decimals(valuation.model.value));
    print(row, kPercent, opt_percent_text(valuation));
    // The model's delta already carries an added half, so cutting off the fraction rounds it: 52.7
    // percent arrives as 53.2 and shows as 53.
    print(row, kDelta, std::to_string(saturate<int>(valuation.model.delta)));
    print(row, kGamma, txt_format_two_decimals(valuation.model.gamma));
    // A missing implied volatility counts as 0, and for 0 or less nothing is printed, which leaves
    // the column as it was.
    if (const int percent = valuation.implied_volatility.value_or(0); percent > 0) {
        print(row, kImpliedVolatility, std::to_string(percent));
    }
}

}  // namespace

void opt_show_price_row(const OptionPriceEntry& option, const ValuationBasis& basis, int screen_row,
                        RowLayout layout) {
    opt_show_option_name(option, screen_row, layout);
    scr_set_cursor(kCursorRest.row, kCursorRest.col);
    // For an option without a quote, columns 23 to 49 keep what they held before.
    if (option.is_quoted()) show_quote(option, screen_row);
    if (const auto valuation = opt_value_option(option, basis)) show_valuation(*valuation, screen_row);
}

void opt_show_option_name(const OptionPriceEntry& option, int screen_row, RowLayout layout) {
    const NameColumns& columns = layout == RowLayout::Analysis ? kAnalysisName : kPriceScreenName;
    print(screen_row, columns.code, option.code);
    print(screen_row, columns.month, opt_month_name(option.key.month));
    print(screen_row, columns.strike, txt_format_two_decimals(option.key.strike()));
    // Padding on the right first makes the type start at the left of its column, unlike the other
    // texts.
    print(screen_row, columns.type, txt_pad_right(opt_type_name(option.key.type), columns.type.width));
}

std::string opt_percent_text(const OptionValuation& valuation) {
    if (!valuation.percent_of_value) return std::string(kPercent.width, '*');
    return txt_pad_left(std::to_string(*valuation.percent_of_value), kPercent.width);
}

}  // namespace zqr
