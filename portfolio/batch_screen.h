#pragma once

// The window in which the update and the reorganisation show how far they are.

#include <string_view>

#include "lib/calendar/day_number.h"

namespace zqr::portfolio {

void draw_batch_screen(std::string_view title);

void clear_progress();
void show_account_progress(std::string_view activity, std::string_view account_code);
void show_ticker_progress(std::string_view ticker);
void show_day_progress(DayNumber day);

}  // namespace zqr::portfolio
