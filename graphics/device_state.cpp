/*
 * Holds the one graphics state of the run, made on the first call of gr_device(), and passes
 * notices about drawing on to the platform.
 */
#include "graphics/device_state.h"

#include "lib/numbers/saturate.h"
#include "platform/console.h"
#include "platform/graphics/adapter.h"

namespace zqr {

DeviceState& gr_device() {
    static DeviceState state;
    return state;
}

// Only the base part is copied: fonts, patterns, position and output are left out.
GraphicsState gr_save_state() {
    gr_device().mode = gr_current_mode();
    return static_cast<const GraphicsState&>(gr_device());
}

// 40000 becomes 32767, and -40000 becomes -32768.
int gr_coordinate(int value) {
    return saturate<std::int16_t>(value);
}

Point gr_limited(Point point) {
    return {gr_coordinate(point.x), gr_coordinate(point.y)};
}

Box gr_limited(const Box& box) {
    return {gr_coordinate(box.x1), gr_coordinate(box.y1), gr_coordinate(box.x2), gr_coordinate(box.y2)};
}

void gr_drawn() {
    platform::console().display_changed();
}

void gr_painted_over(const Box& area) {
    platform::graphics_adapter().lettering.erase(area);
}

}  // namespace zqr
