/*
 * Turns transaction records into the fixed-width texts of the manager screen. A row is made of two
 * parts, the transaction itself and four figures chosen by column set, and each heading goes
 * through the same layout code as its values, so the two stay aligned. Single values are formatted
 * first, with many unset ones left blank, and are then fitted into their columns.
 */
#include "portfolio/transaction_text.h"

#include <array>
#include <cmath>

#include "lib/calendar/date_text.h"
#include "lib/numbers/money.h"
#include "lib/prices/price_text.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"
#include "portfolio/draft.h"

namespace zqr::portfolio {
namespace {

constexpr int kQuantityWidth = 5, kActionWidth = 3, kReturnWidth = 4, kAnnualReturnWidth = 8;

constexpr std::size_t kFigureCount = 4;
using Figures = std::array<std::string, kFigureCount>;
using Widths = std::array<int, kFigureCount>;

// The names are padded to 19 characters each, so that one covers another when the set changes. The
// widths with their three spaces have to fit the room right of kFiguresColumn: stop loss takes 10
// + 10 + 10 + 3 + 3 = 36.
struct Columns {
    std::string_view name;
    std::array<std::string_view, kFigureCount> headings;
    Widths widths;
};

// By ColumnSet.
constexpr std::array<Columns, 3> kColumnSets{{
    {.name = "Enter Transaction  ",
     .headings = {"qty", "amount", "fees", "total"},
     .widths = {kQuantityWidth, kAmountWidth, kFeesWidth, kAmountWidth}},
    {.name = "Stop Loss Analysis ",
     .headings = {"current", "hi/low", "stop", "act"},
     .widths = {kAmountWidth, kAmountWidth, kAmountWidth, kActionWidth}},
    {.name = "Current Portfolio  ",
     .headings = {"cost", "profit", "roi", "aroi"},
     .widths = {kAmountWidth, kAmountWidth, kReturnWidth, kAnnualReturnWidth}},
}};

// Has no name, as it is not one of the sets that can be switched to. Only the headings and widths
// are used.
constexpr Columns kEntryColumns{.headings = {"qty", "fees", "total", "stop"},
                                .widths = {kQuantityWidth, kFeesWidth, kAmountWidth, kAmountWidth}};

const Columns& columns_of(ColumnSet set) {
    return kColumnSets[static_cast<std::size_t>(set)];
}

// Takes headings as string views and figures as strings. One space goes between columns and none
// after the last.
template <typename Text>
std::string in_columns(const std::array<Text, kFigureCount>& texts, const Widths& widths) {
    std::string line;
    for (std::size_t i = 0; i < kFigureCount; ++i) {
        if (i > 0) line += ' ';
        line += txt_fit_figure(texts[i], widths[i]);
    }
    return line;
}

struct TransactionTexts {
    std::string number, date, kind, issue, stop_type, ticker, price;
};

// The line is 41 characters long with its outer spaces. Printed from column 1 it ends at column
// 41, right before the figures at 42, so a changed width here must be matched in kFiguresColumn.
std::string in_columns(const TransactionTexts& texts) {
    return txt_printf(" %-4.4s %-8.8s %1.1s %1.1s %1.1s %-8.8s %10.10s ", texts.number.c_str(),
                      texts.date.c_str(), texts.kind.c_str(), texts.issue.c_str(), texts.stop_type.c_str(),
                      texts.ticker.c_str(), texts.price.c_str());
}

Figures figures(ColumnSet set, const TransactionRecord& record) {
    if (set == ColumnSet::Transaction) {
        return {count_text(record.quantity), money_text(principal(record)), fees_text(record.fees),
                money_text(record.cost)};
    }
    if (set == ColumnSet::StopLoss) {
        // The best price since the trade is the lowest one for a sold position, which gains when
        // the price falls, and the highest one otherwise.
        const double best = record.kind == TransactionKind::Sell ? record.low : record.high;
        // Three texts for four columns: the last stays empty, and the list prints the action there
        // itself.
        return {price_text(record.current, record), price_text(best, record),
                price_text(record.stop, record)};
    }
    return {money_text(record.cost), money_text(record.profit), std::to_string(record.return_percent),
            std::to_string(record.annual_return_percent)};
}

}  // namespace

std::string stop_type_text(StopType type) {
    return is_range(type) ? txt_of_letter(kStopOnUnderlying) : txt_of_letter(type);
}

std::string date_text(DayNumber day) {
    return day == 0 ? "" : day_format_text(day);
}

std::string count_text(int count) {
    return count == 0 ? "" : std::to_string(count);
}

std::string price_text(double price, const TransactionRecord& record) {
    return prc_format_display(price, record.display_type, kAmountWidth);
}

std::string money_text(double amount, int width) {
    return prc_format_display(amount, PriceType::TwoDecimals, width);
}

std::string fees_text(double fees) {
    constexpr double kMostRounded = 1e12;
    constexpr long long kCentsPerTenth = 10, kTenthsPerUnit = 10;
    const std::string with_cents = money_text(fees, kFeesWidth);
    const double size = std::fabs(txt_to_double(txt_format_two_decimals(fees)));
    // A point in the text means that the cents fitted. The negated test also catches a fee that is
    // not a number, and the limit keeps the conversion to whole cents below from overflowing.
    if (with_cents.find('.') != std::string::npos || !(size < kMostRounded)) return with_cents;

    // From the cents that the fee is charged in.
    const long long cents = std::llround(size * kCentsPerUnit);
    const char* sign = fees < 0 ? "-" : "";
    // Adding half of the divisor rounds a half up. A fee of 12345.67 is 1234567 cents, which gives
    // 123457 tenths and the text 12345.7, just 7 characters. The sign is set apart, so negative
    // fees round by their size.
    const long long tenths = (cents + kCentsPerTenth / 2) / kCentsPerTenth;
    const std::string with_tenths =
        txt_printf("%s%lld.%lld", sign, tenths / kTenthsPerUnit, tenths % kTenthsPerUnit);
    if (txt_length(with_tenths) <= kFeesWidth) return with_tenths;
    // Rounds from the cents again and not from the tenths, which would round twice: 1234567.46
    // gives 1234567, but by way of 1234567.5 it would become 1234568.
    return txt_printf("%s%lld", sign, (cents + kCentsPerUnit / 2) / kCentsPerUnit);
}

std::string transaction_heading() {
    return in_columns({"num", "date", "t", "i", "s", "ticker", "price"});
}

std::string transaction_text(const TransactionRecord& record) {
    return in_columns({.number = count_text(record.number),
                       .date = date_text(record.date),
                       .kind = txt_of_letter(record.kind),
                       .issue = txt_of_letter(record.issue),
                       .stop_type = stop_type_text(record.stop_type),
                       .ticker = record.ticker,
                       .price = record.price == 0.0 ? "" : price_text(record.price, record)});
}

std::string entry_figures_heading() {
    return in_columns(kEntryColumns.headings, kEntryColumns.widths);
}

std::string entry_figures_text(const TransactionRecord& record) {
    // An index record has no quantity, fees or cost to show here, but its stop is still written.
    const bool traded = record.issue != SecurityType::Index;
    return in_columns(Figures{traded ? count_text(record.quantity) : "",
                              traded && record.fees != 0.0 ? fees_text(record.fees) : "",
                              traded && record.cost != 0.0 ? money_text(record.cost) : "",
                              record.stop != 0.0 ? price_text(record.stop, record) : ""},
                      kEntryColumns.widths);
}

ColumnSet next_column_set(ColumnSet set) {
    // Wraps around: Portfolio is 2, and (2 + 1) % 3 leads back to Transaction.
    return static_cast<ColumnSet>((static_cast<std::size_t>(set) + 1) % kColumnSets.size());
}

std::string_view column_set_name(ColumnSet set) {
    return columns_of(set).name;
}

std::string figures_heading(ColumnSet set) {
    return in_columns(columns_of(set).headings, columns_of(set).widths);
}

std::string figures_text(ColumnSet set, const TransactionRecord& record) {
    return in_columns(figures(set, record), columns_of(set).widths);
}

}  // namespace zqr::portfolio
