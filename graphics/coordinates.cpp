/*
 * Turns the points that callers name into 16-bit device pixels, and keeps the clip rectangle and
 * the current position in that form in the shared device state. Both are converted at the moment
 * they are set, so a later change of the world conversion leaves them where they are.
 */
#include "graphics/coordinates.h"

#include <utility>

#include "graphics/device_state.h"

namespace zqr {
namespace {

void pass_clip_to_device(const Box& clip) {
    const DeviceKind kind = gr_device().output.kind;
    if (kind == DeviceKind::Vector || kind == DeviceKind::Raster) gr_device_routines().set_clip(clip);
}

}  // namespace

void gr_clip_on() {
    gr_device().clipping = true;
}

void gr_clip_off() {
    gr_device().clipping = false;
    gr_device().clipping_without_world = false;
    pass_clip_to_device({});
}

void gr_set_clip_rect(int x1, int y1, int x2, int y2) {
    gr_device().clip = gr_device_box(x1, y1, x2, y2);
    pass_clip_to_device(gr_device().clip);
}

void gr_set_world_conversion(WorldConversion conversion) {
    gr_device().world_conversion = std::move(conversion);
}

void gr_set_world_coords(bool on) {
    DeviceState& device = gr_device();
    device.world = on;
    if (on) {
        // The earlier setting is kept so that switching world coordinates off can bring it back. A
        // gr_clip_off() in between overwrites it with false, and clipping then stays off
        // afterwards.
        device.clipping_without_world = std::exchange(device.clipping, true);
    } else {
        device.clipping = device.clipping_without_world.value_or(device.clipping);
        device.clipping_without_world.reset();
    }
}

Point gr_world_to_device(Point world) {
    const WorldConversion& conversion = gr_device().world_conversion;
    return conversion ? conversion(world) : world;
}

Point gr_device_point(int x, int y) {
    return gr_limited(gr_device().world ? gr_world_to_device({x, y}) : Point{x, y});
}

// The corners keep the caller's order, so x1 may be greater than x2 in the result.
Box gr_device_box(int x1, int y1, int x2, int y2) {
    const Point first = gr_device_point(x1, y1);
    const Point second = gr_device_point(x2, y2);
    return {first.x, first.y, second.x, second.y};
}

void gr_move_to(Point point) {
    DeviceState& device = gr_device();
    device.position = gr_device_point(point.x, point.y);
    if (device.output.plotter) gr_device_routines().move_to(device.position);
}

Point gr_position() {
    return gr_device().position;
}

}  // namespace zqr
