/*
 * Turns a folder of CSV files into the suite's own data files. dat_load_folder first puts the
 * stored settings in force, since the readers consult the suite's files, then collects the
 * folder's contents in a DataSet and returns early if a problem was noted. Only then does
 * store_data write, in a fixed order: directories, settings together with the dates in the ticker
 * list, tickers, breadth, accounts and report tables. The steps share the global settings(), which
 * holds the old settings until the new ones are on disk, because the date texts on file are still
 * in the old order.
 */
#include "standins/data/load.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "lib/calendar/date_text.h"
#include "optmodel/option_price_file.h"
#include "reports/report_tables.h"
#include "standins/data/store.h"

namespace zqr::standins {
namespace {

// By board number, from 1.
constexpr std::array<std::string_view, 6> kBoardNames{"HER", "CGA", "EGA", "CGC", "VGA", "EGA"};

bool holds_data(const std::filesystem::path& folder) {
    const bool holds_file = std::ranges::any_of(csv_name::kFiles, [&](std::string_view name) {
        std::error_code error;
        return std::filesystem::exists(csv_find(folder, name), error);
    });
    // A directory that cannot be read is reported when the files are read.
    Problems problems;
    // A directory that cannot be read counts as data here; otherwise the user would be told that
    // the folder holds nothing instead of what went wrong.
    const bool holds_ticker_file = std::ranges::any_of(csv_name::kTickerFiles, [&](std::string_view name) {
        return !csv_files_in(csv_find(folder, name), problems).empty();
    });
    return holds_file || holds_ticker_file || !problems.empty();
}

// A MarketDate in settings.csv wins, even if it is earlier than the prices. Otherwise the date
// only moves forward: with 1995-03-10 stored, prices up to 1995-03-15 give 1995-03-15, while
// prices up to 1995-03-08 leave 1995-03-10.
DayNumber market_date_of(const DataSet& data, DayNumber stored_date) {
    DayNumber last_day = stored_date;
    for (const auto& [symbol, ticker] : data.tickers) {
        if (!ticker.prices.empty()) last_day = std::max(last_day, ticker.prices.rbegin()->first);
    }
    return data.settings.market_date.value_or(last_day);
}

Settings changed_settings(Settings changed, const DataSet& data) {
    const SettingsData& given = data.settings;
    changed.market_date = market_date_of(data, changed.market_date);
    changed.date_order = given.date_order.value_or(changed.date_order);
    changed.colour_display = given.colour_display.value_or(changed.colour_display);
    if (given.graphics_board) {
        changed.graphics_board = *given.graphics_board;
        // Board numbers start at 1, so board 2 takes index 1, "CGA". The range of 1 to 6 was
        // checked when settings.csv was read.
        changed.board_name = kBoardNames[*given.graphics_board - 1];
    }
    return changed;
}

// What would cost a ticker the option prices that it has on file.
void check_option_files(const DataSet& data, Problems& problems) {
    for (const auto& [symbol, ticker] : data.tickers) {
        const std::string& root = ticker.record.option_root;
        // Only a root whose price file exists already can lose anything, so new roots and tickers
        // without options are passed over.
        if (root.empty() || !fil_exists(opt_price_file_path(root))) continue;
        const PriceDirectory stored = opt_read_price_header(root, LastDay::Stored);
        const std::string subject = symbol + ": " + opt_price_file_path(root);
        if (stored.status == PriceDirectoryStatus::Missing) {
            problems.push_back(subject + " cannot be read");
        } else if (stored.ticker != symbol) {
            problems.push_back(subject + " holds the prices of another ticker");
        } else if (stored.status != PriceDirectoryStatus::Current &&
                   ticker.record.price_file_status == PriceFileStatus::Current) {
            problems.push_back(subject + " would lose its history; delete it to keep current prices only");
        }
    }
}

bool make_directories() {
    return std::ranges::all_of(settings().directories, [](const std::string& directory) {
        const SysError error = platform::make_directory(directory);
        return error == SysError::None || error == SysError::AlreadyExists;
    });
}

bool write_settings(const Settings& changed) {
    SettingsPage page{};
    fil_read_start(kSettingsFileName, page);
    prm_encode_settings_page(changed, page);
    return fil_write_start(kSettingsFileName, page, OldTail::Keep);
}

// The Master Ticker List keeps its dates as texts in the configured order.
bool reorder_dates(IndexedFile& list, const DateOrder& order) {
    std::vector<TiclistRecord> records;
    for (auto entry = list.first(); entry; entry = list.next()) {
        records.push_back(opt_decode_ticlist_record(entry->record));
    }
    // The records are gathered before the first store, so that the list does not change while
    // next() walks it.
    for (TiclistRecord& record : records) {
        for (std::string* date : {&record.dividend_date, &record.first_price_date}) {
            // Parsed by the order in settings(), which is still the old one here, and written in
            // the new: 03/15/95 becomes 15.03.95 when MM/DD/YY gives way to DD.MM.YY.
            if (!date->empty()) *date = day_format_text(day_parse_text(*date), order);
        }
        if (!opt_store_ticlist_record(list, record)) return false;
    }
    return true;
}

bool store_settings(const Settings& changed) {
    if (day_build_picture(changed.date_order) == day_build_picture()) return write_settings(changed);
    auto list = opt_open_ticlist();
    if (!list || !write_settings(changed)) return false;
    // If the dates cannot be rewritten, the old settings go back to disk, so that the order named
    // in the settings file still matches the texts in the list.
    if (list->all_or_nothing([&] { return reorder_dates(*list, changed.date_order); })) return true;
    std::ignore = write_settings(settings());
    return false;
}

bool store_data(const DataSet& data, const Settings& changed) {
    if (!make_directories() || !store_settings(changed)) return false;
    settings() = changed;
    for (const auto& [symbol, ticker] : data.tickers) {
        if (!dat_store_ticker(ticker)) return false;
    }
    return dat_store_breadth(data) && dat_store_accounts(data) &&
           reports::rpt_create_missing_tables(changed.market_date);
}

}  // namespace

Problems dat_load_folder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return {folder.string() + ": no such folder"};
    if (!holds_data(folder)) return {folder.string() + ": holds no tickers.csv, nor any other file to load"};

    // The standard settings serve when there is no settings file; one that exists but cannot be
    // read ends the load.
    settings() = prm_standard_settings();
    if (fil_exists(kSettingsFileName) && !prm_access_settings()) {
        return {std::string(kSettingsFileName) + " cannot be read"};
    }

    DataSet data;
    Problems problems;
    dat_read_market_data(folder, data, problems);
    dat_read_account_data(folder, data, problems);
    if (!problems.empty()) return problems;

    const Settings changed = changed_settings(settings(), data);
    if (changed.market_date <= 0) {
        return {folder.string() + ": neither prices nor settings give a market date"};
    }
    check_option_files(data, problems);
    if (!problems.empty()) return problems;

    if (!store_data(data, changed)) {
        return {"a data file could not be written; mend the cause and load again"};
    }
    return {};
}

}  // namespace zqr::standins
