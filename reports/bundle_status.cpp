/*
 * Draws the status screen for bundled reports and names the bundle in it. Frame has to be shown
 * first, since only that call clears the screen and draws the box, while the others just replace
 * the name. Labels and dividers are drawn again on each call.
 */
#include "reports/bundle_status.h"

#include <array>

#include "lib/screen/window.h"
#include "lib/settings/settings.h"

namespace zqr::reports {
namespace {

constexpr Rect kFrame{.top = 1, .left = 0, .bottom = 23, .right = 79};
constexpr std::array kSeparatorRows{3, 7, 21};
constexpr int kStatusRow = 2, kRequestRow = 4, kLabelCol = 2, kValueCol = 13, kValueWidth = 54;

constexpr auto kLabels = std::to_array<Label>({
    {kStatusRow, kLabelCol, "Status:"},
    {kRequestRow, kLabelCol, "Request:"},
});

// By BundleKind.
constexpr auto kNames = std::to_array<std::string_view>(
    {"", "Daily Reports", "Weekly Reports", "Group Reports", "Zovozi Dazeviv Reports"});

void draw_frame() {
    scr_clear_screen_colours(colours().screen_text);
    scr_hide_cursor();
    scr_draw_box(kFrame, FrameStyle::DoubleAcross, scr_program_frame(), " Output Bundled Reports ");
}

void show_name(BundleKind kind) {
    // Both values are erased, so a longer name leaves no rest and the request line starts blank.
    scr_erase_chars(kStatusRow, kValueCol, kValueWidth);
    scr_erase_chars(kRequestRow, kValueCol, kValueWidth);
    // The empty first name stands for Frame and keeps the others at their enum values, so Daily
    // finds entry 1.
    scr_print(kStatusRow, kValueCol, kNames.at(static_cast<std::size_t>(kind)));
}

}  // namespace

void rpt_show_bundle_status(BundleKind kind) {
    if (kind == BundleKind::Frame) {
        draw_frame();
    } else {
        show_name(kind);
    }
    scr_print_labels(kLabels, colours().screen_text);
    for (const int row : kSeparatorRows) scr_draw_divider(kFrame, row);
}

}  // namespace zqr::reports
