#pragma once

// The settings that all programs share: page 1 of QMXPARMS.IDX in the current directory.

#include <array>
#include <string>
#include <string_view>

#include "lib/calendar/day_number.h"
#include "lib/files/bytes.h"
#include "lib/prices/price_type.h"
#include "lib/screen/colours.h"

namespace zqr {

inline constexpr std::string_view kSettingsFileName = "QMXPARMS.IDX";

enum class DataDirectory { Market, Ticker, Option, Group, Portfolio, Report };
inline constexpr int kDataDirectoryCount = 6;

// The order of a date text's three parts, by the letters M, D and Y, and what stands between them.
struct DateOrder {
    std::array<char, 3> letters{};
    char delimiter = '\0';
};

// The order of the date texts that are the same for every user.
inline constexpr DateOrder kMonthDayYear{{'M', 'D', 'Y'}, '/'};

inline constexpr int kHolidaySlots = 10;

struct Settings {
    DayNumber market_date = 0;  // the last day that has market data
    int display_kind = 0;       // for scr_set_display()
    int graphics_board = 0;     // 1 to 6
    bool colour_display = false;
    std::array<std::string, kDataDirectoryCount> directories;  // each ends in a backslash
    DateOrder date_order;
    std::string board_name;  // CGA, CGC, EGA, VGA or HER
    std::string printer_type;
    bool printer_check = false;
    PriceType storage_type = PriceType::None;  // for tickers without a price file
    PriceType display_type = PriceType::None;
    ScreenColours colours;
    std::array<DayNumber, kHolidaySlots> holidays{};  // in force until the calendar loads a year
};

// The running program's settings: zero and empty until they are read.
Settings& settings();

inline const ScreenColours& colours() {
    return settings().colours;
}

// The path of a file in a data directory. A name that holds a path separator gives a path that names no
// file, so a ticker or an account code cannot lead out of the directory.
std::string prm_data_path(DataDirectory directory, std::string_view name);

// Reads the settings file into settings(). False after the file error window. Without a page to read,
// settings() keeps all but its colours, which become those of prm_standard_settings().
bool prm_access_settings();

// --- The page

using SettingsPage = Page;

// The page's texts, in the order of the setup form.
enum class SettingsField {
    MarketDirectory,
    TickerDirectory,
    OptionDirectory,
    GroupDirectory,
    PortfolioDirectory,
    ReportDirectory,
    FirstDatePart,
    SecondDatePart,
    ThirdDatePart,
    DateDelimiter,
    GraphicsBoard,
    PrinterType,
    PrinterCheck,
    StorageType,
    DisplayType,
};
inline constexpr int kSettingsFieldCount = 15;
using SettingsTexts = std::array<std::string, kSettingsFieldCount>;

// Copies the page's numbers and colours into the settings and returns its texts, for the next step.
SettingsTexts prm_decode_settings_page(const SettingsPage& page, Settings& target);
void prm_apply_settings_fields(const SettingsTexts& texts, Settings& target);

// Writes the settings over a page, whose other bytes stay.
void prm_encode_settings_page(const Settings& source, SettingsPage& page);

// What a new working directory starts with: readable colours and a directory for each kind of data.
Settings prm_standard_settings();

}  // namespace zqr
