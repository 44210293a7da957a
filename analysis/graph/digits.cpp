/*
 * Draws the numbers of the graph's axes pixel by pixel from small patterns of characters. Each
 * character is looked up as a figure of five lines, and the figures are set from right to left, so
 * that a number ends at a given place without being measured first.
 */
#include "analysis/graph/digits.h"

#include <array>

#include "graphics/pixels.h"
#include "graphics/text.h"
#include "lib/text/text.h"

namespace zqr::analysis {
namespace {

constexpr int kFigureHeight = 5;
constexpr int kFigureGap = 2;

using Figure = std::array<std::string_view, kFigureHeight>;

// clang-format off
constexpr std::array<Figure, 10> kDigits{{
    {"####", "#  #", "#  #", "#  #", "####"},
    {" # ",  " # ",  " # ",  " # ",  " # "},
    {"####", "   #", "####", "#   ", "####"},
    {"####", "   #", " ###", "   #", "####"},
    {"#  #", "#  #", "####", "   #", "   #"},
    {"####", "#   ", "####", "   #", "####"},
    {"####", "#   ", "####", "#  #", "####"},
    {"####", "   #", "  # ", " #  ", " #  "},
    {"####", "#  #", "####", "#  #", "####"},
    {"####", "#  #", "####", "   #", "####"},
}};
// clang-format on
constexpr Figure kMinus{"    ", "    ", "####", "    ", "    "};
// Widths differ from figure to figure, and the first line of a figure gives its width, so its
// lines must be equally long.
constexpr Figure kThousands{"#   ", "#  #", "# # ", "### ", "#  #"};
constexpr Figure kMillions{"#   #", "## ##", "# # #", "#   #", "#   #"};
constexpr Figure kPoint{"   ", "   ", "   ", "   ", " # "};

const Figure& figure_of(char character) {
    if (txt_is_digit(character)) return kDigits[character - '0'];
    if (character == 'k') return kThousands;
    if (character == 'M') return kMillions;
    // Whatever is not a digit, k, M or a minus is drawn as a point.
    return character == '-' ? kMinus : kPoint;
}

void pgr_draw_digit_bar(int x, int y, int colour, std::string_view pixels) {
    for (const char pixel : pixels) {
        // A blank leaves the pixel underneath as it is.
        if (pixel != ' ') gr_put_pixel(x, y, colour);
        ++x;
    }
}

}  // namespace

void pgr_draw_number(int x, int y, int colour, std::string_view number) {
    int right = x;
    // For "10" at x = 100 the 0 fills columns 96 to 99; two columns stay free, and the 1 gets 91
    // to 93.
    for (int i = txt_length(number) - 1; i >= 0; --i) {
        const Figure& figure = figure_of(number[i]);
        const int left = right - txt_length(figure.front());
        for (int line = 0; line < kFigureHeight; ++line) {
            pgr_draw_digit_bar(left, y + line, colour, figure[line]);
        }
        right = left - kFigureGap;
    }
    // The rectangle reaches one column past the figures on either side: 90 to 100 in that example.
    gr_name_pixels(number, {right + 1, y, x, y + kFigureHeight - 1}, colour);
}

}  // namespace zqr::analysis
