/*
 * Selects the adapter's driver, switches video modes and keeps the palette and register values
 * that go with them. gr_set_mode switches text modes itself and passes accepted graphics modes to
 * the selected driver, whose routine calls switch_display and then sets the colours. The device
 * state holds both the mode number last requested and the description of the graphics screen that
 * drawing uses. A driver has to be selected before a graphics mode is set through gr_set_mode.
 */
#include "graphics/modes.h"

#include <algorithm>
#include <array>

#include "graphics/device_state.h"
#include "graphics/drivers.h"
#include "lib/screen/colours.h"
#include "platform/display.h"
#include "platform/graphics/adapter.h"

namespace zqr {
namespace {

// Compared after the keep-memory part of the number is taken off. Being listed does not mean that
// the selected driver has the mode.
constexpr std::array kAcceptedModes{4,  5,  6,  13, 14,  15,  16,  17,  18,  19,  20,  40,  41, 46,
                                    47, 48, 55, 56, 64,  65,  66,  80,  84,  88,  92,  93,  94, 95,
                                    96, 97, 98, 99, 100, 101, 102, 103, 105, 106, 116, 121, 126};

// The colours 1 to 3 of the CGA's modes 4 and 5, by palette type.
struct CgaPalette {
    int colour_select = 0;  // added to the background
    std::array<int, 3> colours;
};
constexpr std::array<CgaPalette, 8> kCgaPalettes{{
    {0, {2, 4, 6}},
    {16, {50, 20, 62}},
    {32, {3, 5, 7}},
    {48, {27, 61, 63}},
    {0, {3, 4, 7}},
    {16, {27, 20, 63}},
    {0, {3, 4, 7}},
    {16, {27, 20, 63}},
}};
// Rows of kCgaPalettes from here on belong to the grey mode, so the table's order matters.
constexpr int kFirstMode5Palette = 4;

bool is_text_mode(int mode) {
    return (mode >= 0 && mode < video_mode::kCga320) || mode == video_mode::kMonoText;
}

// Both output fields are reset because gr_draws_on_screen tests both. The file, the ports and the
// device's own routines stay as they were.
void select_driver(AdapterKind driver) {
    DeviceState& device = gr_device();
    device.driver = driver;
    device.output.kind = DeviceKind::Screen;
    device.output.plotter = false;
}

bool has_mode(AdapterKind adapter, int number) {
    const auto mode = platform::find_graphics_mode(number);
    return mode && mode->adapter == adapter;
}

void switch_display(int number) {
    // A number without a graphics mode, such as a text mode, leaves the former screen description
    // in place.
    if (const auto mode = platform::find_graphics_mode(number)) gr_device().screen = *mode;
    gr_device().unseen_text.clear();
    platform::set_video_mode(number);
    gr_drawn();
}

void set_cga_palette(int type, int background) {
    // An unknown type takes the first row. Type 1 with background 2 puts 2, 50, 20 and 62 in
    // registers 0 to 3 and makes colour_select 2 + 16 = 18.
    const bool known = type >= 0 && type < std::ssize(kCgaPalettes);
    const CgaPalette& palette = kCgaPalettes[known ? type : 0];
    gr_set_palette_register(0, background);
    int number = 0;
    for (const int value : palette.colours) gr_set_palette_register(++number, value);
    gr_device().registers.colour_select = gr_coordinate(background) + palette.colour_select;
}

}  // namespace

void gr_select_ega_vga() {
    select_driver(AdapterKind::EgaVga);
}

void gr_select_hercules(HerculesConfiguration configuration) {
    select_driver(AdapterKind::Hercules);
    gr_device().registers.hercules_configuration = configuration;
}

void gr_select_cga() {
    select_driver(AdapterKind::Cga);
}

bool gr_set_mode(int mode, int option, int background) {
    if (is_text_mode(mode)) {
        switch_display(mode);
    } else if (std::ranges::count(kAcceptedModes, mode % video_mode::kKeepMemory) == 0) {
        return false;
    } else {
        gr_selected_driver().set_mode(mode, option, background);
    }
    // Recorded for every accepted number, also when the driver passes the mode over.
    gr_device().mode = mode;
    return true;
}

void gr_set_mode_ega_vga(int mode, int border, int background) {
    if (!has_mode(AdapterKind::EgaVga, mode)) return;
    switch_display(mode);
    // Reads the screen description that switch_display has just replaced, so the switch has to
    // come first.
    if (gr_device().screen.number == video_mode::kEga320) gr_device().registers.border = border;
    gr_set_palette_register(0, background);
}

void gr_set_mode_cga(int mode, int palette_type, int background) {
    if (!has_mode(AdapterKind::Cga, mode)) return;
    // Here palette_type is a foreground colour, with 0 meaning light grey, and the background is
    // not used.
    if (mode % video_mode::kKeepMemory == video_mode::kCga640) {
        const int foreground = palette_type == 0 ? colour::kLightGrey : palette_type;
        switch_display(mode);
        gr_set_palette_register(1, foreground);
        gr_device().registers.colour_select = foreground;
    } else {
        switch_display(palette_type < kFirstMode5Palette ? mode : video_mode::kCga320Grey);
        set_cga_palette(palette_type, background);
    }
}

void gr_set_mode_hercules(int mode) {
    // gr_set_mode does not pass text modes on to the driver; they are accepted here for direct
    // calls.
    if (is_text_mode(mode) || has_mode(AdapterKind::Hercules, mode)) switch_display(mode);
}

int gr_current_mode() {
    // Zero doubles as "not set yet", so after text mode 0 the answer also comes from the display.
    return gr_device().mode != 0 ? gr_device().mode : platform::display().mode;
}

bool gr_set_palette_register(int colour, int value) {
    platform::EgaPalette& palette = platform::graphics_adapter().palette;
    if (colour < 0 || colour >= std::ssize(palette) || value < 0 || value >= platform::kEgaColours) {
        return false;
    }
    palette[colour] = static_cast<platform::EgaColour>(value);
    // A new palette value changes pixels that are already on the screen, so it counts as drawing.
    gr_drawn();
    return true;
}

bool gr_set_border_color(int colour) {
    // Tests the number recorded by gr_set_mode, not the screen description, so mode 13 with the
    // keep-memory part added is refused.
    if (gr_device().mode != video_mode::kEga320) return false;
    gr_device().registers.border = colour;
    return true;
}

}  // namespace zqr
