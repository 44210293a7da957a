/*
 * Keeps a root's daily quotes in a file of fixed-size blocks, with a header block that holds the
 * day directory. Reads go from the header to the day's slot, along its chain of blocks, to decoded
 * entries. Changes pass through change_file, which collects the steps in one PriceBlocks and
 * commits them if all succeed; only a new file is written directly. trim_and_change also keeps the
 * first price date in the ticker's record in step with the file. A day must fit the directory
 * before it is saved, so entering prices trims first, then saves, then compacts.
 */
#include "optmodel/option_price_file.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

#include "lib/calendar/date_text.h"
#include "lib/calendar/market_calendar.h"
#include "optmodel/price_blocks.h"
#include "optmodel/price_entries.h"

namespace zqr {
namespace {

// --- Reading

std::optional<OptionPriceHeader> read_header(std::string_view path) {
    return opt_read_header_block(File(path, OpenMode::Read));
}

std::vector<OptionPriceEntry> read_day(PriceBlocks& blocks, DayNumber day) {
    return opt_decode_day_entries(opt_read_block_chain(blocks, opt_find_day_block(blocks, day)));
}

// Every entry of a day, sound or not.
DayPrices load_entries(std::string_view path, DayNumber day) {
    // Opened for update although it reads, because the commit below may have to write a corrected
    // header.
    File file(path, OpenMode::Update);
    if (!file.is_open()) return {.status = DayPricesStatus::CannotOpen};
    const auto header = opt_read_header_block(file);
    if (!header) return {.status = DayPricesStatus::NoPrices};

    PriceBlocks blocks(file, *header);
    DayPrices prices{.status = DayPricesStatus::Loaded, .options = read_day(blocks, day)};
    // The lookup may have cleared a bad slot.
    if (!blocks.commit()) return {.status = DayPricesStatus::NoPrices};
    return prices;
}

// --- The steps of a change

void clear_slot(PriceBlocks& blocks, DayNumber day) {
    // The chain is found through the slot, so it is freed before the slot is set to 0. The other
    // way round its blocks would be lost to the free list.
    opt_free_block_chain(blocks, blocks.header.slot(day));
    blocks.header.set_slot(day, 0);
}

void delete_days(PriceBlocks& blocks, DayNumber first_day, DayNumber last_day) {
    for (int n = first_day; n <= last_day; ++n) {
        const auto day = static_cast<DayNumber>(n);
        // The directory counts weekdays, so a weekend day has no slot of its own. The test for a
        // trading day keeps such a day from clearing the slot of a weekday.
        if (opt_find_day_block(blocks, day) != 0 && day_is_trading_day(day)) clear_slot(blocks, day);
    }
}

// The day that must become the first to make room for a day. Nothing when there is room.
std::optional<DayNumber> trimmed_first_day(const OptionPriceHeader& header, DayNumber day) {
    // A Current file holds one day, so the new day always takes the place of the old one.
    if (header.status() == PriceFileStatus::Current) return day;
    const DayNumber earliest = opt_earliest_price_day(day);
    // Compared in weekdays, the unit of the directory. With the first day at weekday 1000 and the
    // new day at 1250, the earliest to keep is 1250 - 243 = 1007, so the file has to start there.
    if (header.is_historical() && day_count_weekdays(header.first_day()) < day_count_weekdays(earliest)) {
        return earliest;
    }
    return std::nullopt;
}

void trim(PriceBlocks& blocks, DayNumber day) {
    OptionPriceHeader& header = blocks.header;
    const auto first_day = trimmed_first_day(header, day);
    if (!first_day) return;
    if (header.is_historical()) {
        // The days go before the header gets its new range, because opt_find_day_block finds
        // nothing outside that range. Blocks left behind would stay in slots that later days use
        // again.
        delete_days(blocks, header.first_day(), day_add(*first_day, -1));
        // When even the last stored day lies before the new first day, the range shrinks to that
        // first day and does not end before it starts.
        header.set_days(*first_day, std::max(header.last_day(), *first_day));
    } else {
        clear_slot(blocks, header.first_day());
        header.set_days(day, day);
    }
}

bool save_day(PriceBlocks& blocks, DayNumber day, std::span<const OptionPriceEntry> options) {
    // The slot of a day so far back belongs to a later one.
    bool saved = !blocks.header.is_historical() || day >= opt_earliest_price_day(blocks.header.last_day());
    const std::vector<OptionPriceBlock> chain = opt_encode_day_entries(options);
    // The index counts from 1, as opt_write_day_block expects: block 1 replaces the day's old
    // chain and the later ones extend it. Every block but the last is told that more follow.
    for (int index = 1; saved && index <= std::ssize(chain); ++index) {
        const MoreFollow more = index < std::ssize(chain) ? MoreFollow::Yes : MoreFollow::No;
        saved = opt_write_day_block(blocks, day, chain[index - 1], index, more);
    }
    // Returning false makes change_file skip the commit, so the blocks written so far do not reach
    // the file.
    if (!saved) fil_show_error_box(FileErrorKind::Write, "FILE WRITE ERROR");
    return saved;
}

bool compact_day(PriceBlocks& blocks, DayNumber day) {
    // Read before the slot is cleared, because freeing the chain wipes its blocks. A day outside
    // the header's range has nothing to compact and counts as success.
    std::vector<OptionPriceEntry> options = read_day(blocks, day);
    if (!blocks.header.covers(day)) return true;
    std::erase_if(options, std::not_fn(&OptionPriceEntry::is_quoted));
    clear_slot(blocks, day);
    // With no quoted option left the day keeps an empty slot, while the header's first and last
    // day stay as they are.
    return options.empty() || save_day(blocks, day, options);
}

// --- Making a change

using Steps = std::function<bool(PriceBlocks&)>;

bool change_file(std::string_view path, const Steps& steps) {
    File file = fil_open_checked(path, OpenMode::Update);
    if (!file.is_open()) return false;
    const auto header = opt_read_header_block(file);
    if (!header) {
        fil_show_damage_error();
        return false;
    }
    PriceBlocks blocks(file, *header);
    // The commit is reached only when the steps succeed; otherwise the collected writes are
    // dropped.
    return steps(blocks) && blocks.commit();
}

// Trims the file and takes further steps, as one change. The ticker's record gets its new first date
// beforehand, because that may start the file anew, and gets the old one back when the change fails.
bool trim_and_change(std::string_view path, DayNumber day, const Steps& steps) {
    const OptionPriceHeader header = read_header(path).value_or(OptionPriceHeader{});
    const auto first_day = trimmed_first_day(header, day);
    if (first_day && !opt_update_ticlist(header.ticker(), {.first_price_day = first_day})) return false;

    const bool changed = change_file(path, [&](PriceBlocks& blocks) {
        // The trim is worked out again from the header now in the file, which the update of the
        // ticker's record may have replaced.
        trim(blocks, day);
        return steps(blocks);
    });
    if (first_day && !changed) {
        // The result is ignored because the change has already failed and false is returned either
        // way.
        std::ignore = opt_update_ticlist(header.ticker(), {.first_price_day = header.first_day()});
    }
    return changed;
}

// Writes a header block with an empty directory and one day as its range. The old tail is cut, so
// blocks of an earlier file do not survive behind it.
bool write_new_file(std::string_view path, const TiclistRecord& ticker, DayNumber first_day) {
    OptionPriceHeader header;
    header.describe(ticker);
    header.set_last_block(kHeaderBlock);
    header.set_days(first_day, first_day);
    return fil_write_start(path, header.bytes, OldTail::Cut);
}

}  // namespace

std::string opt_price_file_path(std::string_view root) {
    return prm_data_path(DataDirectory::Option, "DO_" + std::string(root) + ".DAT");
}

// Both ends count: 243 weekdays back plus the day itself fill the 244 slots. One day more would
// share a slot with last_day.
DayNumber opt_earliest_price_day(DayNumber last_day) {
    return saturate<DayNumber>(
        day_from_weekday_count(day_count_weekdays(last_day) - (kPriceDirectoryDays - 1)));
}

PriceDirectory opt_read_price_header(std::string_view root, LastDay last_day) {
    const DayNumber market_day = day_trading_on_or_before(settings().market_date);
    const auto header = read_header(opt_price_file_path(root));
    // Without a readable header the status stays Missing, and the range proposed runs from 244
    // days before the market's trading day up to it.
    if (!header) return {.first_day = day_add(market_day, -kPriceDirectoryDays), .last_day = market_day};

    const DayNumber first = header->first_day();
    const DayNumber last = header->last_day();
    if (!header->is_historical()) return {PriceDirectoryStatus::Current, last, last, header->ticker()};
    if (last_day == LastDay::Stored || last >= market_day) {
        return {PriceDirectoryStatus::UpToDate, first, last, header->ticker()};
    }
    // A file with a single day, as a new one has, is still due for that day. Otherwise the next
    // trading day is due: with days 100 to 105 stored, the search starts at 106.
    const DayNumber due = first == last ? last : day_trading_on_or_after(day_add(last, 1));
    return {PriceDirectoryStatus::Behind, first, due, header->ticker()};
}

bool opt_write_price_header(const TiclistRecord& ticker) {
    const char status = static_cast<char>(ticker.price_file_status);
    // A record without root, first date or status has no price file to keep. That is no error, so
    // the caller is told true.
    if (ticker.option_root.empty() || ticker.first_price_date.empty() || status == '\0' || status == ' ') {
        return true;
    }

    const std::string path = opt_price_file_path(ticker.option_root);
    const DayNumber first_day = day_parse_text(ticker.first_price_date);
    const auto size = fil_get_file_size(path);
    if (!size) return write_new_file(path, ticker, first_day);

    const auto stored = read_header(path);
    if (stored && stored->is_historical() && ticker.price_file_status == PriceFileStatus::Current) {
        return write_new_file(path, ticker, settings().market_date);
    }
    return change_file(path, [&](PriceBlocks& blocks) {
        blocks.header.describe(ticker);
        // A file of at most one page has no data blocks, so the count starts again at the header
        // and the next block allocated is the one after it.
        if (std::cmp_less_equal(*size, kPageSize)) blocks.header.set_last_block(kHeaderBlock);
        // The ticker's first date sets the range only while no slot is in use. Later the range
        // follows the stored days, and overwriting it would hide them.
        if (!blocks.header.directory_in_use()) blocks.header.set_days(first_day, first_day);
        return true;
    });
}

DayPrices opt_load_day_prices(std::string_view path, DayNumber day) {
    DayPrices prices = load_entries(path, day);
    if (prices.status != DayPricesStatus::Loaded) return prices;

    // Entries with a month outside 1 to 12 go before the table is cut to 244 rows, so they do not
    // take the place of good ones. If none remain, the status turns to NoPrices.
    std::erase_if(prices.options, [](const OptionPriceEntry& option) {
        return option.key.month < 1 || option.key.month > kMonthsPerYear;
    });
    if (std::ssize(prices.options) > kMaxTableRows) prices.options.resize(kMaxTableRows);
    if (prices.options.empty()) prices.status = DayPricesStatus::NoPrices;
    return prices;
}

std::optional<OptionPriceEntry> opt_lookup_day_prices(std::string_view path, DayNumber day,
                                                      std::string_view code) {
    const DayPrices prices = load_entries(path, day);
    // The status needs no check, since a failed load leaves no options to find. The search covers
    // all decoded entries, without the month filter and row limit of opt_load_day_prices, and the
    // first match wins.
    const auto found = std::ranges::find(prices.options, code, &OptionPriceEntry::code);
    if (found == prices.options.end()) return std::nullopt;
    return *found;
}

bool opt_trim_price_history(std::string_view path, DayNumber day) {
    // With no readable header there is nothing to trim, which counts as success.
    return !read_header(path) || trim_and_change(path, day, [](PriceBlocks&) { return true; });
}

bool opt_save_day_prices(std::string_view path, DayNumber day, std::span<const OptionPriceEntry> options) {
    // Does not trim, so a day too far before the last one is refused by save_day.
    return change_file(path, [&](PriceBlocks& blocks) { return save_day(blocks, day, options); });
}

bool opt_compact_day_prices(std::string_view path, DayNumber day) {
    return change_file(path, [&](PriceBlocks& blocks) { return compact_day(blocks, day); });
}

bool opt_enter_day_prices(std::string_view path, DayNumber day, std::span<const OptionPriceEntry> options) {
    return trim_and_change(path, day, [&](PriceBlocks& blocks) {
        // Compacting reads back, through the same uncommitted change, the blocks just saved. If
        // either step fails the trim is dropped too.
        return save_day(blocks, day, options) && compact_day(blocks, day);
    });
}

bool opt_delete_price_days(std::string_view path, DayNumber first_day, DayNumber last_day) {
    return change_file(path, [&](PriceBlocks& blocks) {
        // The header's first and last day are left alone, even when the days at the ends are
        // deleted.
        delete_days(blocks, first_day, last_day);
        return true;
    });
}

}  // namespace zqr
