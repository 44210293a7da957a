#pragma once

// What the portfolio needs to know of an option that it holds.

#include <optional>
#include <string>
#include <string_view>

#include "lib/calendar/day_number.h"
#include "lib/prices/price_file.h"
#include "optmodel/option_list.h"

namespace zqr {

struct OptionInfoRec {
    std::string underlying;               // empty when the option's root has no price file
    TickerKind kind = TickerKind::Stock;  // this and the price types are the underlying's
    PriceType storage_type = PriceType::None;
    PriceType display_type = PriceType::None;

    // When the option is not in its list, the record is an active one with the standard multiplier.
    bool listed = false;
    OptionListRecord option;
};

// The daily option price file that an option's prices are in.
std::string pm_option_price_path(std::string_view code);

std::optional<std::string> pm_option_underlying(std::string_view code);

OptionInfoRec pm_read_option_info(std::string_view code);

// The expiry of an option held from a day on: the first expiration from that day of the month that its code
// names, so that an option that its list no longer holds has one too. The code keeps no year, and the
// listing date of a rolled option is older than the month that it holds now. Nothing for a code without a
// month letter.
std::optional<DayNumber> pm_option_expiry(std::string_view code, DayNumber held_from);

}  // namespace zqr
