/*
 * Writes the legend beside the plot: a heading of two lines, and below it a row of three figures
 * for a curve. The figures are rounded to whole numbers and shortened where they would not fit
 * their column.
 */
#include "analysis/graph/legend.h"

#include <string>

#include "analysis/graph/scale.h"
#include "analysis/screens/amount_text.h"
#include "lib/text/text.h"

namespace zqr::analysis {
namespace {

// Entries 0 to 11 fill rows 11 to 22, and entry 12 is back on row 11.
constexpr int kFirstRow = 11, kRows = 12;
constexpr int kLeft = 60, kRight = 76;

struct Column {
    int col = 0;
    int width = 0;
    int room = 0;  // for a figure that outgrows the width
};

// The room ends where the next column starts: 60 + 7 = 67, and 67 + 6 = 73. A column that is moved
// needs new rooms too.
constexpr Column kGain{.col = kLeft, .width = 5, .room = 7};
constexpr Column kReturn{.col = 67, .width = 5, .room = 6};
constexpr Column kProbability{.col = 73, .width = 3, .room = 4};

// A figure that would run into the next column is given in thousands, or else as stars.
std::string figure_text(double figure, const Column& column) {
    std::string text = ana_long_text(round_to<std::int32_t>(figure), column.width);
    if (txt_length(text) <= column.room) return text;
    // The width is one less to leave a place for the k, which goes in before the last character,
    // so the text must not be empty.
    text = ana_long_text(round_to<std::int32_t>(figure / kThousand), column.width - 1);
    text.insert(text.size() - 1, "k");
    return txt_length(text) <= column.room ? text : std::string(column.width - 1, '*');
}

}  // namespace

void pgr_draw_legend_heading(const GraphScreen& screen) {
    constexpr GridPos kFirstLine{62, 9}, kSecondLine{61, 9.8};
    screen.print(kFirstLine, screen.text_colour(), "e x p e c t e d");
    screen.print(kSecondLine, screen.text_colour(), "gain    roi  bep");
}

void pgr_add_legend_row(const GraphScreen& screen, int entry, const Economics& expected) {
    const double row = kFirstRow + entry % kRows;
    Box area = screen.box_of({kLeft, row - 1}, {kRight, row});
    // The first pixel line is also the foot of the row above, and is left to that row.
    ++area.y1;
    screen.erase(area);

    const auto print = [&](const Column& column, std::string_view text) {
        screen.print({static_cast<double>(column.col), row}, screen.text_colour(), text);
    };
    print(kGain, figure_text(expected.profit, kGain));
    print(kReturn, figure_text(expected.position_return, kReturn));
    print(kProbability, figure_text(expected.break_even_probability, kProbability));
}

}  // namespace zqr::analysis
