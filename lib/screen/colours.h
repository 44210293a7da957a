#pragma once

namespace zqr {

// The PC's colour numbers. A foreground of 16 to 31 is the same colour blinking.
namespace colour {
inline constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5, kBrown = 6;
inline constexpr int kLightGrey = 7, kDarkGrey = 8, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11;
inline constexpr int kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15;
inline constexpr int kBlinking = 16;
}  // namespace colour

struct ColourPair {
    int fg = colour::kBlack;
    int bg = colour::kBlack;

    constexpr ColourPair blinking() const { return {fg | colour::kBlinking, bg}; }
    bool operator==(const ColourPair&) const = default;
};

inline constexpr ColourPair kGreyOnBlack{colour::kLightGrey, colour::kBlack};
inline constexpr ColourPair kBlackOnGrey{colour::kBlack, colour::kLightGrey};

// The colours of the settings page by their roles, each with its bytes on the page.
struct ScreenColours {
    ColourPair screen_text;    // 200, 201: labels, lists, cleared areas
    ColourPair field_display;  // 209, 210: a field after editing
    ColourPair field_edit;     // 211, 212: the field being edited and its prompt
    ColourPair window_frame;   // 213, 214: the programs' windows
    int window_title = 0;      // 215
    ColourPair library_text;   // 216, 217: help texts and the library's messages
    ColourPair help_prompt;    // 218, 219
    ColourPair library_frame;  // 220, 221
    ColourPair graph_field;    // 222, 223: the graph's parameters, and their background while edited
    int graph_grid = 0;        // 228
    int graph_curve = 0;       // 230
};

}  // namespace zqr
