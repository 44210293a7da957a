#include "platform/terminal/palette.h"

#include <array>

#include "platform/display.h"

namespace zqr::platform {
namespace {

constexpr int kDarkColours = 8, kAllColours = 16;
constexpr int kLargestIndexedPalette = 256;  // beyond it the numbers from 8 on are red, green and blue values

// In the PC's order.
constexpr std::array<short, kDarkColours> kHues{COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// A terminal's dark yellow is too like its bright one. Only the large palette has a true brown.
constexpr int kPcBrown = 6;
constexpr short kLargePaletteBrown = 130;

short terminal_colour(int colour) {
    if (colour == kPcBrown && COLORS == kLargestIndexedPalette) return kLargePaletteBrown;
    return static_cast<short>(kHues[colour & kHueBits] | (colour & kBrightBit));
}

int count_foregrounds() {
    if (!has_colors() || start_color() != OK) return 0;
    const auto offers = [](int count) { return COLORS >= count && COLOR_PAIRS >= count * kDarkColours; };
    if (offers(kAllColours) && COLORS <= kLargestIndexedPalette) return kAllColours;
    return offers(kDarkColours) ? kDarkColours : 0;
}

}  // namespace

Palette::Palette() : foregrounds_(count_foregrounds()) {
    for (int background = 0; background < kDarkColours; ++background) {
        for (int foreground = 0; foreground < foregrounds_; ++foreground) {
            const short pair = pair_of(foreground, background);
            if (pair != 0) init_pair(pair, terminal_colour(foreground), terminal_colour(background));
        }
    }
}

Look Palette::look_of(std::uint8_t attribute) const {
    const int foreground = attribute & (kHueBits | kBrightBit);
    const int background = (attribute >> kBackgroundShift) & kHueBits;
    const bool bright = (foreground & kBrightBit) != 0;

    Look look;
    if ((attribute & kBlinkBit) != 0) look.effects |= A_BLINK;
    if (bright && foregrounds_ < kAllColours) look.effects |= A_BOLD;
    if (foregrounds_ > 0) {
        look.pair = pair_of(foreground % foregrounds_, background);
    } else if (background > foreground) {
        look.effects |= A_REVERSE;
    }
    return look;
}

// Light grey on black comes to pair 0, which curses has fixed as just that.
short Palette::pair_of(int foreground, int background) const {
    return static_cast<short>(background * foregrounds_ + (foreground ^ kHueBits));
}

}  // namespace zqr::platform
