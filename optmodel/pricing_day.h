#pragma once

#include <string_view>

#include "lib/calendar/day_number.h"

namespace zqr {

// The day that the dialog proposes for a Historical file.
enum class ProposedDay { MarketDate, LastWithPrices };

// Asks on row 1 for the day whose option prices are shown or edited. False on Esc, which makes the market
// date the pricing day. When the root has no price file nothing is asked and the day stays.
bool opt_ask_pricing_day(std::string_view root, ProposedDay proposed, DayNumber& pricing_day);

}  // namespace zqr
