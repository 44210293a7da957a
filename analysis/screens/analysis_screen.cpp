/*
 * Draws the frames and labels of the analysis screen, and blanks or replaces the values between
 * them. The whole picture is laid down once; after that the other functions work on single
 * rectangles, so the labels can stay as they are. The rectangles for values must therefore keep
 * clear of the labels and frames drawn here.
 */
#include "analysis/screens/analysis_screen.h"

#include <array>

#include "lib/settings/settings.h"
#include "lib/text/text.h"

namespace zqr::analysis {
namespace {

constexpr Rect kSituationBox{8, 1, 16, 34};
constexpr Rect kEconomicsBox{9, 35, 16, 78};
// The labels start in column 36 and run to 55 at most, and the frame stands in 78. Row 15 is kept
// apart, as it is cleared on its own.
constexpr Rect kEconomicsValues{10, 57, 14, 77};
constexpr Rect kPutCallValues{15, 57, 15, 77};
// Begins right behind the nine characters of the account label in column 35.
constexpr Rect kAccountArea{kHeaderRow, 44, kHeaderRow, 77};
constexpr int kAccountNameColumn = 51;
constexpr std::array kSeparatorRows{2, 17};

constexpr Label kListTitle{17, 33, " Option list "};

constexpr auto kLabels = std::to_array<Label>({
    {kHeaderRow, 2, "symbol"},
    {kHeaderRow, 35, "account  "},
    {9, 2, "current"},
    {10, 2, "volatility"},
    {11, 2, "interest rate"},
    {12, 2, "dividend"},
    {13, 2, "analysis date"},
    {14, 2, "indicated"},
    {15, 2, "capital"},
    {10, 36, "cash outlay & commis"},
    {11, 36, "t.i. & addit. maint."},
    {12, 36, "receipts & profit"},
    {13, 36, "pos/cash roi & delta"},
    {14, 36, "max loss & b/e prob"},
    {15, 36, "miv call, put & pcr"},
    {18, 3, "code mon  strike type    bid    ask    vol    o-i  value   %  del   gam miv"},
});

void draw_economics_box() {
    scr_draw_box(kEconomicsBox, FrameStyle::Single, scr_program_frame(), " Economic Analysis ");
}

std::string_view trend_title(TickerKind kind) {
    if (kind == TickerKind::None) return " Trend ";
    return kind == TickerKind::Index ? " Market Trend " : " Stock Trend ";
}

}  // namespace

void ana_draw_analysis_screen() {
    const FrameColours frame = scr_program_frame();
    scr_clear_screen_colours(colours().screen_text);
    scr_draw_box(kScreenFrame, FrameStyle::DoubleAcross, frame, " Option - Position Analysis ");
    for (const int row : kSeparatorRows) scr_draw_divider(kScreenFrame, row);
    ana_draw_trend_box(TickerKind::None);
    scr_draw_box(kPositionBox, FrameStyle::Single, frame, " Position ");
    scr_draw_box(kSituationBox, FrameStyle::Single, frame, " Situation Data ");
    draw_economics_box();
    // Comes after the dividers, since it stands on the one in row 17.
    scr_print_at(kListTitle.row, kListTitle.col, {frame.title, frame.frame.bg}, kListTitle.text);
    scr_print_labels(kLabels, colours().screen_text);
}

void ana_draw_trend_box(TickerKind kind) {
    scr_draw_box(kTrendBox, FrameStyle::Single, scr_program_frame(), trend_title(kind));
}

void ana_print_situation_value(int row, std::string_view text) {
    const std::string padded = txt_pad_left(text, kSituationValues.width());
    // Keeps the last character in column 30. Eleven characters start in column 20; a longer text
    // grows to the left, over the gap behind the label.
    scr_print(row, kSituationValues.right + 1 - txt_length(padded), padded);
}

void ana_clear_account_area() {
    scr_blank(kAccountArea);
}

void ana_show_account(std::string_view code, std::string_view name) {
    // Blanked first, so that nothing of a longer name or of the computing notice remains.
    ana_clear_account_area();
    scr_print(kHeaderRow, kAccountArea.left, code);
    scr_print(kHeaderRow, kAccountNameColumn, name);
}

void ana_show_computing() {
    ana_clear_account_area();
    scr_print_at(kHeaderRow, kAccountArea.left, colours().screen_text.blinking(), "computing");
}

void ana_clear_economics_values() {
    scr_blank(kEconomicsValues);
    draw_economics_box();  // an amount of ten digits runs into the frame
}

void ana_clear_put_call_values() {
    scr_blank(kPutCallValues);
}

void ana_clear_position_box() {
    scr_blank(kPositionBox.inside());
}

// Leaves the put and call line in row 15 and the account in the header alone, since neither
// depends on the position.
void ana_clear_analysis_values() {
    ana_clear_economics_values();
    ana_clear_position_box();
    scr_blank(kTrendBox.inside());
    scr_blank(kSituationValues);
    scr_blank(kOptionRows);
    // The star stands in column 31, just outside the situation values, so blanking those does not
    // remove it.
    scr_print(kShortExpiryMarker.row, kShortExpiryMarker.col, " ");
}

}  // namespace zqr::analysis
