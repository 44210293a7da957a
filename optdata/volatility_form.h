#pragma once

// The form of the volatility screen: a ticker and a period.

#include <optional>
#include <string>
#include <string_view>

#include "lib/screen/screen.h"
#include "optdata/volatility.h"

namespace zqr::optdata {

inline constexpr Rect kVolatilityWindow{1, 2, 9, 78};

struct VolatilityRequest {
    std::string ticker;  // empty for all tickers
    bool may_save = false;
    Period period;
};

// Draws the screen anew and runs the form. Nothing on Esc.
std::optional<VolatilityRequest> opt_ask_volatility_request();

// Shows a text where the ticker was typed.
void opt_show_in_ticker_field(std::string_view text);

// Blanks whole rows of the window.
void opt_clear_volatility_rows(int top, int bottom);

// Takes away the lines that tell which days the ticker's file covers.
void opt_clear_file_dates();

}  // namespace zqr::optdata
