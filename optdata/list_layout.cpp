/*
 * Draws the option list screen and redraws the parts of it that change while a list is edited.
 * opt_draw_list_screen lays down both windows and the headings, so it has to come before the other
 * functions, which blank an area inside the frames and print into it. No state is kept here: what
 * is shown follows from the arguments and the fixed positions.
 */
#include "optdata/list_layout.h"

#include <algorithm>
#include <array>

#include "lib/help/help.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"
#include "optmodel/expiration.h"

namespace zqr::optdata {
namespace {

constexpr Rect kListWindow{0, 0, 18, 79};
// A frame around the single row kEditRow, reaching as far right as the list's divider.
constexpr Rect kEditWindow{kEditRow - 1, 0, kEditRow + 1, kListDividerCol};
constexpr Rect kSeriesArea{kFirstOptionRow, kListDividerCol + 1, kBrowseLastRow, kListWindow.right - 1};
constexpr int kStrikeWidth = 6;

constexpr std::array kHeadings{
    Label{kTickerRow, 28, "name"},
    Label{kHeadingRow, 2, "code   month   type   strike    mult    sc"},
    Label{kHeadingRow, 56, "create a series"},
};

constexpr std::array kSeriesLabels{
    Label{6, 49, "call low strike price"}, Label{8, 49, "call high strike price"},
    Label{10, 49, "put low strike price"}, Label{12, 49, "put high strike price"},
    Label{14, 49, "multiplier"},
};

}  // namespace

void opt_draw_list_screen() {
    opt_open_table_window(kListWindow, " Option List ", kListDividerCol);
    opt_open_window(kEditWindow);
    scr_print_labels(kHeadings, colours().screen_text);
    opt_reset_series_area();
}

void opt_reset_series_area() {
    scr_blank(kSeriesArea);
    scr_print_labels(kSeriesLabels, colours().screen_text);
}

void opt_show_on_edit_line(std::string_view text) {
    scr_blank(kEditWindow.inside());
    // A text normally starts at the code column. One of more than 45 characters is moved left so
    // that it ends just before the border at column 47: 46 characters start at column 1.
    scr_print(kEditRow, std::min(list_col::kCode, kEditWindow.right - txt_length(text)), text);
}

void opt_report_left_options(int count, std::string_view how_left, Help why) {
    if (count == 0) return;
    const bool one = count == 1;
    opt_show_on_edit_line(std::to_string(count) + (one ? " option " : " options ") + std::string(how_left) +
                          (one ? ": its code is taken" : ": their codes are taken"));
    hlp_show_message(why);
}

void opt_show_list_row(int row, const OptionListRecord& option) {
    // Blanked first, because a shorter figure would leave characters of the row's former option
    // standing.
    scr_blank({row, kListArea.left, row, kListArea.right});
    scr_print(row, list_col::kCode, option.code);
    scr_print(row, list_col::kMonth, opt_month_name(option.key.month));
    scr_print(row, list_col::kType, opt_type_name(option.key.type));
    if (option.key.strike_hundredths > 0) {
        // Padded on the left so that the decimal points line up: 45.00 gets one blank in front,
        // 125.00 fills all six columns.
        scr_print(row, list_col::kStrike,
                  txt_pad_left(txt_format_two_decimals(option.key.strike()), kStrikeWidth));
    }
    scr_print(row, list_col::kMultiplier, std::to_string(option.multiplier));
    scr_print(row, list_col::kStatus, txt_of_letter(option.status));
}

}  // namespace zqr::optdata
