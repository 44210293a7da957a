/*
 * Sums up the last rated day in a code from 1 to 32 and shows the text of that number. The
 * direction chooses the first code of a band, and tests of the ADX add 4, 2 and 1, so each
 * combination has its own sum.
 */
#include "analysis/trend/trend_code.h"

#include "analysis/trend/series.h"
#include "lib/help/help.h"
#include "lib/settings/settings.h"

namespace zqr::analysis {
namespace {

constexpr std::string_view kTrendTextFile = "ZQRSTAT.MSG";

constexpr double kClearSpread = 5.0;
constexpr int kAdxSlopeDays = 10;
constexpr int kSpreadSlopeDays = 5;

// A code is the first of its band, and an offset for each of these that holds.
constexpr int kRisingBand = 1, kFallingBand = 9, kUnclearBand = 17;
constexpr int kSpreadNotRising = 8;  // only without a clear direction
constexpr int kWeak = 4;
constexpr int kFadingOverFiveDays = 2;
constexpr int kFadingOverTenDays = 1;

int direction_code(const IndicatorSeries& di_spread) {
    // Both limits are strict: a spread of exactly 5 or -5 is unclear, and its slope then decides.
    // A flat slope counts as not rising.
    if (di_spread.back() > kClearSpread) return kRisingBand;
    if (di_spread.back() < -kClearSpread) return kFallingBand;
    const bool rising = trd_regression_slope(kSpreadSlopeDays, kLastRatedDay, di_spread) > 0;
    return rising ? kUnclearBand : kUnclearBand + kSpreadNotRising;
}

}  // namespace

// A spread of 8 starts at 1. An ADX of 25 adds 4, a positive five-day slope nothing and a falling
// ten-day slope 1, which makes 6.
TrendCode trd_classify_trend(const DirectionalMovement& movement) {
    int code = direction_code(movement.di_spread);
    if (movement.adx.back() < kStrongAdx) code += kWeak;
    if (movement.adx_slope5.back() <= 0) code += kFadingOverFiveDays;
    if (trd_regression_slope(kAdxSlopeDays, kLastRatedDay, movement.adx) <= 0) code += kFadingOverTenDays;
    return static_cast<TrendCode>(code);
}

void trd_show_trend_text(TrendCode code) {
    const HelpFile texts(kTrendTextFile);
    const std::optional<HelpMessage> message = hlp_find_message(code);
    if (!message) return;
    scr_open_window(message->window.area.inside(), FrameStyle::None, scr_program_frame());
    hlp_draw_lines(message->window.text_area(), colours().screen_text, message->lines);
}

}  // namespace zqr::analysis
