/*
 * Turns the graphics board of the settings into a display: adapter, video mode, line class, font
 * and colours. The board number is first corrected by the board's name, then checked, and only
 * then mapped to a mode. GraphicsSession switches to that display and returns to the text mode it
 * found when it is destroyed.
 */
#include "analysis/graph/display.h"

#include <array>

#include "graphics/fonts.h"

namespace zqr::analysis {
namespace {

// The settings' number is cast straight to this type, so the values must start at 1 and keep their
// order. The first and last also serve as the limits of the valid range.
enum class Board { Hercules = 1, Cga, Ega, CgaColour, EgaHighResolution, EgaLowResolution };

struct Monitor {
    Board board = Board::Hercules;
    bool colour = false;
};

// By GraphDisplayClass. On 200 lines the rows touch, so a field's bar stops short of the next.
constexpr std::array<GraphScreenMetrics, 4> kMetrics{{
    {.row_unit = 18, .cell_width = 8.5F, .cell_height = 13.6F, .baseline_offset = 1, .field_top = -12},
    {.row_unit = 10, .cell_width = 8, .cell_height = 8, .field_top = -9, .field_bottom = -1},
    {.row_unit = 18, .cell_width = 8, .cell_height = 14, .baseline_offset = 2, .field_top = -14},
    {.row_unit = 24, .cell_width = 8, .cell_height = 20, .baseline_offset = 2, .field_top = -20},
}};

constexpr std::string_view kSmallFont = "IBMROM", kTallFont = "EGA8X14";

// The name of a CGA monitor overrules a board number that it could not show.
Monitor monitor_of(const Settings& settings) {
    const Monitor stated{static_cast<Board>(settings.graphics_board), settings.colour_display};
    // Numbers up to Cga, including those below 1, pass without a look at the name;
    // pgr_choose_display rejects the ones below 1.
    if (stated.board <= Board::Cga) return stated;
    if (settings.board_name == "CGA") return {Board::Cga, false};
    if (settings.board_name == "CGC") {
        return {stated.colour ? Board::EgaLowResolution : Board::Cga, stated.colour};
    }
    return stated;
}

GraphDisplay mode_of(Monitor monitor) {
    using enum GraphDisplayClass;
    using namespace video_mode;
    constexpr GraphDisplay kEgaMonochrome{AdapterKind::EgaVga, kEgaMono, Lines350, kTallFont};
    constexpr GraphDisplay kEgaLow{AdapterKind::EgaVga, kEga640x200, Lines200, kSmallFont};
    constexpr GraphDisplay kEgaHigh{AdapterKind::EgaVga, kEga640x350, Lines350, kTallFont};
    switch (monitor.board) {
    case Board::Hercules: return {AdapterKind::Hercules, kHercules, Hercules, kSmallFont};
    case Board::Ega: return monitor.colour ? kEgaLow : kEgaMonochrome;
    case Board::EgaHighResolution: return monitor.colour ? kEgaHigh : kEgaMonochrome;
    // The colour setting does not matter to the mode here, only to the colours chosen later.
    case Board::EgaLowResolution: return kEgaLow;
    case Board::Cga:
    case Board::CgaColour: break;
    }
    return {AdapterKind::Cga, kCga640, Lines200, kSmallFont};
}

ScreenColours without_colour(ScreenColours colours) {
    colours.screen_text = kGreyOnBlack;
    colours.window_frame.fg = colour::kLightGrey;
    // Equal foreground and background mark a field without a bar colour of its own, which
    // pgr_choose_display then shows reversed.
    colours.graph_field = {colour::kLightGrey, colour::kLightGrey};
    return colours;
}

}  // namespace

GraphScreenMetrics pgr_get_screen_metrics(GraphDisplayClass display_class) {
    return kMetrics[static_cast<int>(display_class)];
}

std::optional<GraphDisplay> pgr_choose_display(const Settings& settings) {
    const Monitor monitor = monitor_of(settings);
    // Must come before mode_of, which would give an unknown board the CGA mode.
    if (monitor.board < Board::Hercules || monitor.board > Board::EgaLowResolution) return std::nullopt;

    GraphDisplay display = mode_of(monitor);
    // A colour monitor is not enough: on a CGA or Hercules adapter the graph is grey all the same.
    const bool in_colour = monitor.colour && display.adapter == AdapterKind::EgaVga;
    display.colours = in_colour ? settings.colours : without_colour(settings.colours);

    const ColourPair field = display.colours.graph_field;
    const int background = display.colours.screen_text.bg;
    // Reversed means text in the background colour on a bar of the field's foreground. Without
    // colour, light grey on light grey thus becomes background on light grey, which can be read.
    const bool reversed = field.fg == field.bg || (display.display_class == GraphDisplayClass::Lines200 &&
                                                   monitor.board != Board::EgaLowResolution);
    display.edited_field = reversed ? ColourPair{background, field.fg} : field;
    // The field's bar colour serves for help text unless it equals the background, where the text
    // would vanish.
    display.help_text = field.bg != background ? field.bg : field.fg;
    return display;
}

void pgr_init_graphics(const GraphDisplay& display) {
    switch (display.adapter) {
    case AdapterKind::Hercules: gr_select_hercules(HerculesConfiguration::TwoPages); break;
    case AdapterKind::Cga: gr_select_cga(); break;
    case AdapterKind::EgaVga: gr_select_ega_vga(); break;
    }
    gr_set_mode(display.mode, 0, display.colours.screen_text.bg);
    // The slot is emptied first, so a repeated call does not load over the font of the previous
    // one.
    gr_free_font(kGraphFont);
    gr_load_font(kGraphFont, display.font);
}

GraphicsSession::GraphicsSession(const GraphDisplay& display) : adapter_(display.adapter) {
    // The members' initialisers have already saved the text screen and its mode by now; after the
    // switch it would be too late.
    pgr_init_graphics(display);
}

// Members are destroyed after this body, so the text mode is back before text_screen_ goes.
GraphicsSession::~GraphicsSession() {
    if (adapter_ == AdapterKind::Hercules) gr_select_hercules(HerculesConfiguration::TextOnly);
    gr_set_mode(text_mode_, 0, 0);
    scr_hide_cursor();
}

}  // namespace zqr::analysis
