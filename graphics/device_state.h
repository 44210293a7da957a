#pragma once

// What the graphics library keeps for the whole run. Programs change it through the library's functions.

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "graphics/bars.h"
#include "graphics/coordinates.h"
#include "graphics/fonts.h"
#include "graphics/lines.h"
#include "graphics/output_device.h"
#include "graphics/pixels.h"

namespace zqr {

// The screen's measures and the settings that every primitive obeys.
struct GraphicsState {
    int mode = 0;
    platform::GraphicsMode screen;  // as the driver last set it; without pixels before that
    bool world = false;
    bool clipping = false;
    Box clip;
    WriteMode write_mode = WriteMode::Replace;
    int thickness = 1;
    LineStyle style = kSolidLine;
};

// Registers of the adapters that have no bearing on the picture here.
struct AdapterRegisters {
    HerculesConfiguration hercules_configuration = HerculesConfiguration::TextOnly;
    int colour_select = 0;  // the CGA's
    int border = 0;
    int bank = 0;
};

struct DeviceState : GraphicsState {
    AdapterKind driver = AdapterKind::EgaVga;
    AdapterRegisters registers;
    GrOutputDevice output;

    // Text memory beyond the cells of the screen: the other pages. Empty until it is used.
    std::vector<std::byte> unseen_text;

    Point position;
    WorldConversion world_conversion;
    std::optional<bool> clipping_without_world;

    std::map<int, FillPattern> patterns;
    int fill_step = 1;

    std::array<std::optional<FontSlot>, kFontSlots> fonts;
    std::optional<int> text_background;
    bool character_background = false;
};

DeviceState& gr_device();

GraphicsState gr_save_state();

// Gives a setting another value for as long as this exists.
template <typename T>
class [[nodiscard]] TemporarySetting {
public:
    TemporarySetting(T& setting, T value) : setting_(setting), before_(setting) { setting = value; }
    ~TemporarySetting() { setting_ = before_; }
    TemporarySetting(const TemporarySetting&) = delete;
    TemporarySetting& operator=(const TemporarySetting&) = delete;

private:
    T& setting_;
    T before_;
};

// For a primitive that has converted its points and draws with other primitives.
inline TemporarySetting<bool> gr_in_device_pixels() {
    return {gr_device().world, false};
}

// Coordinates within their 16 bits.
int gr_coordinate(int value);
Point gr_limited(Point point);
Box gr_limited(const Box& box);

// Tells the console that there is something new to show.
void gr_drawn();

// Notes that an area of the screen has been painted over, with the texts that were there.
void gr_painted_over(const Box& area);

}  // namespace zqr
