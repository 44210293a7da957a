/*
 * Asks the user for a pricing day that suits the root's price file. The file's directory decides
 * both the day proposed and the days accepted, and the field is edited again until a day passes or
 * Esc is pressed. The result is held to the market date and shown in the field.
 */
#include "optmodel/pricing_day.h"

#include <algorithm>
#include <optional>

#include "lib/calendar/date_text.h"
#include "lib/calendar/market_calendar.h"
#include "lib/forms/field_editor.h"
#include "lib/help/help.h"
#include "optmodel/library_help.h"
#include "optmodel/option_price_file.h"

namespace zqr {
namespace {

constexpr FieldDesc kDayField{.row = 1,
                              .col = 23,
                              .size = kDateTextLength + 1,
                              .type = FieldType::Date,
                              .help = LibraryHelp::PricingDay,
                              .prompt = "Accept current market date, enter earlier date, or ESCape."};

// A Current file proposes its last day whatever the caller wants. Otherwise, with prices up to day
// 100 and market date 105, LastWithPrices gives 100 and MarketDate 105; with prices up to 110 both
// give 105.
DayNumber proposed_day(const PriceDirectory& directory, ProposedDay proposed) {
    if (directory.status == PriceDirectoryStatus::Current) return directory.last_day;
    const DayNumber market_date = settings().market_date;
    return proposed == ProposedDay::LastWithPrices ? std::min(directory.last_day, market_date) : market_date;
}

bool is_acceptable(const PriceDirectory& directory, DayNumber day) {
    // An emptied field reads as a day long before day 1, for which a Current file would give up its prices.
    if (directory.status == PriceDirectoryStatus::Current) return day > 0;
    // A day after the last one with prices is accepted here, as long as it is not past the market
    // date.
    return day >= directory.first_day && day <= settings().market_date;
}

// Nothing on Esc.
std::optional<DayNumber> edit_day(const PriceDirectory& directory, DayNumber initial) {
    const HelpFile help(kLibraryHelpFile);
    FieldResult edited{.text = day_format_text(initial)};
    for (;;) {
        // The field reopens with the text just typed, so a refused date can be corrected.
        edited = fld_edit(kDayField, edited.text);
        if (edited.key == Key::Esc) return std::nullopt;
        const DayNumber day = day_trading_on_or_before(day_parse_text(edited.text));
        if (is_acceptable(directory, day)) return day;
    }
}

}  // namespace

bool opt_ask_pricing_day(std::string_view root, ProposedDay proposed, DayNumber& pricing_day) {
    const PriceDirectory directory = opt_read_price_header(root, LastDay::Stored);
    if (directory.status == PriceDirectoryStatus::Missing) return true;

    const DayNumber market_date = settings().market_date;
    const auto chosen = edit_day(directory, proposed_day(directory, proposed));
    // Esc leaves no choice and so gives the market date. The minimum matters for a Current file,
    // whose check sets no upper limit.
    pricing_day = std::min(chosen.value_or(market_date), market_date);
    // The day is drawn again because it can differ from the typed text: moved back to a trading
    // day, capped, or replaced on Esc.
    fld_show(kDayField, colours().field_display, day_format_text(pricing_day));
    return chosen.has_value();
}

}  // namespace zqr
