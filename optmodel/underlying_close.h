#pragma once

#include <string_view>

#include "lib/prices/price_file.h"

namespace zqr {

enum class CloseStatus { Read = 0, CannotOpen = -1, BeforeFirstDay = -2, NoDays = -3 };

struct UnderlyingClose {
    CloseStatus status = CloseStatus::Read;
    double price = 0.0;  // 0 when the day has none
};

// A ticker's closing price on a day. No window is shown for a missing file.
UnderlyingClose opt_read_underlying_close(std::string_view ticker, DayNumber day);

// The same from an open file, for a walk over many days.
UnderlyingClose opt_read_underlying_close(PriceFile& prices, DayNumber day);

}  // namespace zqr
