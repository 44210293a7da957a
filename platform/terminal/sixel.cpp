/*
 * Chooses how far to enlarge a raster and writes it as a sixel string. The string defines the
 * colours in use and then goes down the image in bands of six terminal rows, with one pass over a
 * band for each colour found in it. Heights are scaled in band_sixels, widths only later in
 * append_runs, so the strings between them have one character for each raster column.
 */
#include "platform/terminal/sixel.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace zqr::platform {
namespace {

// Width to height.
constexpr double kNarrowestShape = 1.2, kWidestShape = 2.1;

// A screen gains nothing from being larger than this many times its size.
constexpr int kLargestPixel = 8;

constexpr int kBandHeight = 6;
// A sixel is this character plus six bits, the lowest for the top row: rows 0 and 2 give 1 + 4,
// which is 'D'.
constexpr char kEmptySixel = '?';
// A repeat takes at least three characters, so shorter runs gain nothing from it.
constexpr int kShortestRepeat = 4;
constexpr int kFullIntensity = 100;  // of red, green or blue

std::vector<EgaColour> colours_used(const Raster& raster) {
    std::array<bool, kEgaColours> used{};
    for (const EgaColour colour : raster.pixels) used[colour] = true;
    std::vector<EgaColour> colours;
    // A colour's place in this list becomes its number in the sixel string.
    for (EgaColour colour = 0; colour < kEgaColours; ++colour) {
        if (used[colour]) colours.push_back(colour);
    }
    return colours;
}

std::string colour_definition(std::size_t number, EgaColour colour) {
    std::string text = '#' + std::to_string(number) + ";2";
    for (const int level : levels_of(colour)) {
        text += ';' + std::to_string((level * kFullIntensity + 1) / kFullLevel);
    }
    return text;
}

// One colour's pixels in a band of six rows: a character for each column of the raster, up to the last used.
std::string band_sixels(const Raster& raster, int top, int pixel_height, EgaColour colour) {
    std::string sixels(raster.width, kEmptySixel);
    for (int bit = 0; bit < kBandHeight; ++bit) {
        // With pixels 4 high and top at 6, bits 0 and 1 fall in raster row 1 and bits 2 to 5 in
        // row 2. The last band may reach below the raster, where the bits stay unset.
        const int y = (top + bit) / pixel_height;
        for (int x = 0; x < raster.width && y < raster.height; ++x) {
            if (raster.at({x, y}) == colour) sixels[x] = static_cast<char>(sixels[x] + (1 << bit));
        }
    }
    // If the colour is not in the band, npos + 1 wraps to 0 and the whole string goes, which tells
    // encode_sixel to skip it.
    sixels.erase(sixels.find_last_not_of(kEmptySixel) + 1);
    return sixels;
}

void append_runs(std::string& text, std::string_view sixels, int pixel_width) {
    while (!sixels.empty()) {
        const char sixel = sixels.front();
        const std::size_t run = std::min(sixels.find_first_not_of(sixel), sixels.size());
        // Three equal columns at a pixel width of 2 make a count of 6, written as "!6" and the
        // character.
        const std::size_t count = run * pixel_width;
        text += count >= kShortestRepeat ? '!' + std::to_string(count) + sixel : std::string(count, sixel);
        sixels.remove_prefix(run);
    }
}

}  // namespace

std::optional<PixelSize> choose_pixel_size(PixelSize screen, PixelSize room) {
    // Widths are tried from the largest down, and for each the heights likewise. A 640 by 200
    // screen in a room of 1300 by 900 starts at 2 by 4, which makes 1280 by 800, a shape of 1.6,
    // and is taken. The screen's sides must not be zero.
    for (int width = std::min(room.width / screen.width, kLargestPixel); width > 0; --width) {
        for (int height = std::min(room.height / screen.height, kLargestPixel); height > 0; --height) {
            const double shape = static_cast<double>(width * screen.width) / (height * screen.height);
            if (shape >= kNarrowestShape && shape <= kWidestShape) return PixelSize{width, height};
        }
    }
    return std::nullopt;
}

std::string encode_sixel(const Raster& raster, PixelSize pixel) {
    const int height = raster.height * pixel.height;
    std::string text =
        "\x1BP0;1q\"1;1;" + std::to_string(raster.width * pixel.width) + ';' + std::to_string(height);
    const std::vector<EgaColour> colours = colours_used(raster);
    for (std::size_t i = 0; i < colours.size(); ++i) text += colour_definition(i, colours[i]);

    for (int top = 0; top < height; top += kBandHeight) {
        // Moves down only between bands, so nothing is added below the last one.
        if (top > 0) text += '-';
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const std::string sixels = band_sixels(raster, top, pixel.height, colours[i]);
            if (sixels.empty()) continue;
            text += '#' + std::to_string(i);
            append_runs(text, sixels, pixel.width);
            // Back to the left edge of the same band, for the next colour to be laid over it.
            text += '$';
        }
    }
    return text + "\x1B\\";
}

}  // namespace zqr::platform
