#pragma once

// Drawing somewhere else than on the screen: on a pen plotter, or through routines of the caller's own.

#include <string_view>

#include "graphics/pixels.h"
#include "platform/files.h"

namespace zqr {

// The kinds differ in the settings that they take over from the library.
enum class DeviceKind {
    Screen = 0,
    Vector = 1,       // clips
    Raster = 2,       // clips, and has write modes
    PlainRaster = 3,  // has write modes
};

// What the primitives call when they do not draw on the screen. All points are in device pixels.
class DeviceRoutines {
public:
    virtual ~DeviceRoutines() = default;

    virtual void set_clip(const Box& clip) = 0;  // all zero for none
    virtual void set_write_mode(WriteMode mode) = 0;
    virtual void move_to(Point point) = 0;
    virtual void put_pixel(Point point, int colour) = 0;
    virtual void draw_line(Point from, Point to, int colour) = 0;
    virtual void draw_character(char character, Point at, int colour) = 0;
};

struct GrOutputDevice {
    DeviceKind kind = DeviceKind::Screen;
    bool plotter = false;
    DeviceRoutines* routines = nullptr;  // without any, plotter commands (HP-GL) are sent

    // The channel: the end of this file if there is one, else a plotter's serial port or the printer.
    platform::File* file = nullptr;
    int serial_port = 0;
    int printer = 0;

    bool pen_down = false;
};

// The routines and the file stay the caller's, and must last until a driver is selected again.
void gr_set_output_device(const GrOutputDevice& device);

bool gr_draws_on_screen();
DeviceRoutines& gr_device_routines();

// Returns whether the pen is now down.
bool gr_plotter_pen(bool down);

// Sends a text without its newlines. These three are false when a character could not be sent.
bool gr_plotter_send(std::string_view text);
bool gr_device_putc(char character);
bool gr_serial_putc(int port, char character);  // port 0 or 1

}  // namespace zqr
