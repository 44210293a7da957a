#pragma once

// The two trend lines that the header of a symbol's price file keeps.

#include <array>
#include <optional>
#include <string_view>

#include "lib/calendar/day_number.h"

namespace zqr {

struct TrendLine {
    DayNumber first_day = 0;
    float first_price = 0.0F;
    DayNumber second_day = 0;
    float second_price = 0.0F;

    bool is_set() const { return first_day != 0; }
};

using TrendLines = std::array<TrendLine, 2>;

// Nothing, and no window, when the symbol has no price file.
std::optional<TrendLines> tkr_read_trend_lines(std::string_view symbol);
[[nodiscard]] bool tkr_write_trend_lines(const TrendLines& lines, std::string_view symbol);

// Clears the second line when it is set, else the first, and writes both back.
[[nodiscard]] bool tkr_erase_trend_line(TrendLines& lines, std::string_view symbol);

// Each line's price on a day; 0 for a line that is not set or has one day for both its points.
std::array<float, 2> tkr_trend_values_at(const TrendLines& lines, DayNumber day);

}  // namespace zqr
