/*
 * Reads and changes the records of the ticker list and runs the lookup that precedes option work.
 * A record comes from the indexed file as raw bytes, is decoded into trimmed texts and letters,
 * and is encoded back over the same bytes, so that what other programs keep there survives. The
 * lookup tests the list, the options flag and the price file in that order, and only a ticker that
 * passes them all goes on to the reminder and the volatility check. An update also rewrites the
 * header of the option price file when that file exists.
 */
#include "optmodel/ticker_list.h"

#include <algorithm>
#include <array>

#include "lib/calendar/date_text.h"
#include "lib/calendar/market_calendar.h"
#include "lib/help/help.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"
#include "optmodel/library_help.h"
#include "optmodel/option_price_file.h"
#include "optmodel/option_settings.h"

namespace zqr {
namespace {

// Fields 6, 7 and 10, and the bytes behind field 16, belong to other programs.
namespace field {
constexpr int kTicker = 1, kName = 2, kKind = 3, kStorageType = 4, kDisplayType = 5, kOptionsFlag = 8,
              kStatus = 9, kOptionRoot = 11, kDividendDate = 12, kDividend = 13, kVolatility = 14,
              kFirstPriceDate = 15, kPriceFileStatus = 16;
}
// Field n runs from kBounds[n - 1] up to, but not including, kBounds[n]: the volatility, field 14,
// has bytes 80 to 82. Moving a bound would misread the records already on file.
constexpr std::array<std::uint16_t, 17> kBounds{0,  8,  43, 44, 45, 46, 48, 54, 55,
                                                56, 64, 67, 75, 80, 83, 91, 92};
constexpr FieldLayout kLayout{.bounds = kBounds, .record_length = 128};

// Three digits are all that the volatility field can hold.
constexpr int kMaxVolatilityPercent = 999;
constexpr int kReminderDays = 30;

std::string text_of(const IdxRecord& record, int n) {
    return txt_trim(record.text(n));
}

// A field that says the same already keeps its bytes, however another program has padded it.
void change_text(IdxRecord& record, int n, std::string_view text) {
    if (text_of(record, n) != text) record.set_text(n, text);
}

// Writes over the bytes already in the record and leaves the fields of other programs alone, so
// callers pass in the stored record when there is one.
void encode_record(const TiclistRecord& ticker, IdxRecord& record) {
    change_text(record, field::kTicker, ticker.ticker);
    change_text(record, field::kName, ticker.name);
    record.set_letter(field::kKind, static_cast<char>(ticker.kind));
    record.set_letter(field::kStorageType, static_cast<char>(ticker.storage_type));
    record.set_letter(field::kDisplayType, static_cast<char>(ticker.display_type));
    record.set_letter(field::kOptionsFlag, ticker.options_flag);
    record.set_letter(field::kStatus, ticker.status);
    change_text(record, field::kOptionRoot, ticker.option_root);
    change_text(record, field::kDividendDate, ticker.dividend_date);
    change_text(record, field::kDividend, ticker.dividend_text);
    change_text(record, field::kVolatility, ticker.volatility_text);
    change_text(record, field::kFirstPriceDate, ticker.first_price_date);
    record.set_letter(field::kPriceFileStatus, static_cast<char>(ticker.price_file_status));
}

void apply_update(const TiclistUpdate& update, TiclistRecord& ticker) {
    if (update.first_price_day) ticker.first_price_date = day_format_text(*update.first_price_day);
    if (update.dividend_day) ticker.dividend_date = day_format_text(*update.dividend_day);
    // A missing amount becomes 0 and is skipped like zero and negative ones, so the stored
    // dividend stays.
    if (const double amount = update.dividend.value_or(0); amount > 0) {
        ticker.dividend_text = txt_format_two_decimals(amount);
    }
    if (const int percent = update.volatility_percent.value_or(0); percent > 0) {
        // A volatility of 1200 becomes "999", which still fits its field.
        ticker.volatility_text = std::to_string(std::min(percent, kMaxVolatilityPercent));
    }
}

bool has_price_file(const TiclistRecord& ticker) {
    return fil_exists(opt_price_file_path(ticker.option_root));
}

TickerLookup find_ticker(std::string_view ticker) {
    auto list = opt_open_ticlist();
    const auto found = list ? list->get(ticker) : std::nullopt;
    // A file error and an unlisted ticker both leave found empty, so failed() has to be asked
    // before the ticker is called unlisted.
    if (!list || list->failed()) return {.outcome = LookupOutcome::NoTickerList};
    if (!found) return {.outcome = LookupOutcome::NotListed};

    const TiclistRecord record = opt_decode_ticlist_record(*found);
    // Tested before the price file, so a ticker without options reports NoOptions even when that
    // file is missing too.
    if (!record.has_options()) return {LookupOutcome::NoOptions, record};
    return {has_price_file(record) ? LookupOutcome::Found : LookupOutcome::NoPriceFile, record};
}

void show_library_help(LibraryHelp message) {
    const HelpFile help(kLibraryHelpFile);
    hlp_show_message(message);
}

void remind_after_long_absence() {
    const DayNumber today = day_get_market_today();
    const std::string last_use = opt_read_setting(SettingsFileKind::VolatilityDate);
    // Without a stored date there is no reminder, and none at exactly 30 days; 31 days bring it.
    if (!last_use.empty() && today - day_parse_text(last_use, kMonthDayYear) > kReminderDays) {
        show_library_help(LibraryHelp::VolatilityReminder);
    }
    // This replaces the date that the comparison above needs, so it comes last. Reading and
    // writing both use kMonthDayYear, so the text is read back in the order it was written.
    opt_write_setting(SettingsFileKind::VolatilityDate, day_format_text(today, kMonthDayYear));
}

}  // namespace

double TiclistRecord::annual_dividend() const {
    return txt_to_double(dividend_text);
}

double TiclistRecord::volatility() const {
    // The text "25" gives 0.25.
    return txt_to_double(volatility_text) * 0.01;
}

DayNumber TiclistRecord::dividend_day() const {
    return dividend_date.empty() ? kNoDividendDay : day_parse_text(dividend_date);
}

std::string opt_ticlist_name() {
    return prm_data_path(DataDirectory::Ticker, "TICLIST");
}

std::optional<IndexedFile> opt_open_ticlist() {
    return IndexedFile::open(opt_ticlist_name(), kLayout);
}

TiclistRecord opt_decode_ticlist_record(const IdxRecord& record) {
    return {.ticker = text_of(record, field::kTicker),
            .name = text_of(record, field::kName),
            .kind = static_cast<TickerKind>(record.letter(field::kKind)),
            .storage_type = static_cast<PriceType>(record.letter(field::kStorageType)),
            .display_type = static_cast<PriceType>(record.letter(field::kDisplayType)),
            .options_flag = record.letter(field::kOptionsFlag),
            .status = record.letter(field::kStatus),
            .option_root = text_of(record, field::kOptionRoot),
            .dividend_date = text_of(record, field::kDividendDate),
            .dividend_text = text_of(record, field::kDividend),
            .volatility_text = text_of(record, field::kVolatility),
            .first_price_date = text_of(record, field::kFirstPriceDate),
            .price_file_status = static_cast<PriceFileStatus>(record.letter(field::kPriceFileStatus))};
}

bool opt_store_ticlist_record(IndexedFile& list, const TiclistRecord& record) {
    return list.all_or_nothing([&] {
        // A listed ticker's own record is the base, which keeps the bytes of other programs; a new
        // ticker starts from a fresh record of this layout.
        IdxRecord stored = list.get(record.ticker).value_or(IdxRecord(kLayout));
        encode_record(record, stored);
        return list.store(record.ticker, stored);
    });
}

TickerLookup opt_lookup_ticker(std::string_view ticker, CheckVolatility check) {
    TickerLookup lookup = find_ticker(ticker);
    if (lookup.outcome != LookupOutcome::Found) return lookup;

    remind_after_long_absence();
    if (check == CheckVolatility::Yes && lookup.record.volatility() <= 0) {
        show_library_help(LibraryHelp::NoVolatility);
        // The record stays in the result, and the date of last use has already been renewed.
        lookup.outcome = LookupOutcome::NoVolatility;
    }
    return lookup;
}

bool opt_update_ticlist(std::string_view ticker, const TiclistUpdate& update) {
    auto list = opt_open_ticlist();
    if (!list) return false;
    auto stored = list->get(ticker);
    if (!stored) return !list->failed();

    TiclistRecord record = opt_decode_ticlist_record(*stored);
    apply_update(update, record);
    encode_record(record, *stored);
    // The list is stored first, and a failure there leaves the price file's header untouched.
    // Without a price file the store alone decides the result.
    return list->store(ticker, *stored) && (!has_price_file(record) || opt_write_price_header(record));
}

}  // namespace zqr
