/*
 * Maps an adapter kind to a constant table of routines. The lookup goes either by the driver
 * selected for the next mode or by the adapter recorded with the screen, and the two can differ
 * until a mode is set.
 */
#include "graphics/drivers.h"

#include "graphics/device_state.h"

namespace zqr {
namespace {

constexpr DisplayDriver kEgaVga{
    .set_mode = gr_set_mode_ega_vga,
    .read_pixel = gr_read_pixel_ega,
    .get_image = gr_get_image_ega,
    .put_image = gr_put_image_ega,
};

// gr_set_mode_hercules() is given the mode alone, so a lambda drops the other two arguments to fit
// the table's signature.
constexpr DisplayDriver kHercules{
    .set_mode = [](int mode, int /*option*/, int /*background*/) { gr_set_mode_hercules(mode); },
    .read_pixel = gr_read_pixel_hercules,
    .get_image = gr_get_image_cga_herc,
    .put_image = gr_put_image_cga_herc,
};

constexpr DisplayDriver kCga{
    .set_mode = gr_set_mode_cga,
    .read_pixel = gr_read_pixel_cga,
    .get_image = gr_get_image_cga_herc,
    .put_image = gr_put_image_cga_herc,
};

const DisplayDriver& driver_of(AdapterKind adapter) {
    switch (adapter) {
    case AdapterKind::Hercules: return kHercules;
    case AdapterKind::Cga: return kCga;
    case AdapterKind::EgaVga: break;
    }
    return kEgaVga;
}

}  // namespace

const DisplayDriver& gr_selected_driver() {
    return driver_of(gr_device().driver);
}

const DisplayDriver& gr_screen_driver() {
    return driver_of(gr_device().screen.adapter);
}

}  // namespace zqr
