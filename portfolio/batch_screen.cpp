/*
 * Draws the batch window and keeps its progress line up to date. The work shows the account first,
 * then each ticker, then each day; every step overwrites just its own part of the line, so what
 * the earlier steps wrote stays visible.
 */
#include "portfolio/batch_screen.h"

#include <array>

#include "lib/calendar/date_text.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"

namespace zqr::portfolio {
namespace {

constexpr Rect kWindow{5, 24, 16, 56};
constexpr int kDividerRow = 9, kDayColumn = 46;
constexpr std::array kLabels{Label{11, 27, "Account  Ticker    Date"}};
// The ticker and day area, columns 36 to 53, lies inside the progress line, so blanking it spares
// the account code on the left.
constexpr Rect kProgressLine{12, 27, 12, 54}, kTickerAndDay{12, 36, 12, 53}, kActivityLine{14, 27, 14, 54};

}  // namespace

void draw_batch_screen(std::string_view title) {
    scr_clear_screen_colours(colours().screen_text);
    scr_draw_box(kWindow, FrameStyle::DoubleAcross, scr_program_frame(), title);
    scr_draw_divider(kWindow, kDividerRow);
    scr_print_labels(kLabels, colours().screen_text);
}

void clear_progress() {
    scr_blank(kProgressLine);
    scr_blank(kActivityLine);
}

void show_account_progress(std::string_view activity, std::string_view account_code) {
    clear_progress();
    scr_print_at(kActivityLine.top, kActivityLine.left, colours().screen_text.blinking(), activity);
    scr_print_at(kProgressLine.top, kProgressLine.left, colours().field_display, account_code);
}

void show_ticker_progress(std::string_view ticker) {
    scr_blank(kTickerAndDay);
    scr_print_at(kTickerAndDay.top, kTickerAndDay.left, colours().field_display, ticker);
}

void show_day_progress(DayNumber day) {
    // Printed over the day before without blanking, as this runs for day after day.
    scr_print_at(kTickerAndDay.top, kDayColumn, colours().field_display, day_format_text(day));
}

}  // namespace zqr::portfolio
