/*
 * Routes drawing to the chosen output device and supplies a plotter that turns drawing calls into
 * HP-GL text. The plotter's commands pass through gr_plotter_send to gr_device_putc, which picks a
 * file, a serial port or the printer for each character. The pen's position, up or down, is kept
 * in the shared output record, so the plotter object has no state of its own.
 */
#include "graphics/output_device.h"

#include <algorithm>
#include <string>

#include "graphics/device_state.h"
#include "platform/ports.h"

namespace zqr {
namespace {

std::string pair_text(int x, int y) {
    return std::to_string(x) + ',' + std::to_string(y);
}

// A pen plotter that speaks HP-GL. Colour numbers are pen numbers, and pixels are plotter units.
class Plotter final : public DeviceRoutines {
public:
    void set_clip(const Box& clip) override {
        const std::string window = pair_text(clip.x1, clip.y1) + ',' + pair_text(clip.x2, clip.y2);
        // A default box sends a bare "IW;", which puts the window back to the plotter's full area.
        gr_plotter_send("IW" + (clip == Box{} ? "" : window) + ';');
    }

    // Ink only adds.
    void set_write_mode(WriteMode /*mode*/) override {}

    void move_to(Point point) override {
        // A move with the pen down would leave a stroke.
        if (gr_device().output.pen_down) gr_plotter_pen(false);
        plot(point);
    }

    void put_pixel(Point point, int colour) override { draw_line(point, point, colour); }

    void draw_line(Point from, Point to, int colour) override {
        // With the pen down, a line from (1,2) to (3,4) in colour 2 sends
        // "PU;PA1,2;SP2;PD;PA3,4;". The pen stays down until the next move.
        start_at(from, colour);
        gr_plotter_pen(true);
        plot(to);
    }

    void draw_character(char character, Point at, int colour) override {
        constexpr char kEndOfLabel = '\x03';
        // This character ends an HP-GL label, so it cannot be drawn as text.
        if (character == kEndOfLabel) return;
        start_at(at, colour);
        gr_plotter_send(std::string("LB") + character + kEndOfLabel);
    }

private:
    static void plot(Point point) { gr_plotter_send("PA" + pair_text(point.x, point.y) + ';'); }

    void start_at(Point point, int colour) {
        move_to(point);
        gr_plotter_send("SP" + std::to_string(colour) + ';');
    }
};

}  // namespace

void gr_set_output_device(const GrOutputDevice& device) {
    // Replaces the whole record, pen state included. It holds plain pointers to the file and
    // routines, which must outlive their use here.
    gr_device().output = device;
}

bool gr_draws_on_screen() {
    const GrOutputDevice& output = gr_device().output;
    return output.kind == DeviceKind::Screen && !output.plotter;
}

DeviceRoutines& gr_device_routines() {
    static Plotter plotter;
    DeviceRoutines* const own = gr_device().output.routines;
    return own != nullptr ? *own : plotter;
}

bool gr_plotter_pen(bool down) {
    gr_plotter_send(down ? "PD;" : "PU;");
    // Returns the pen's new state, not whether the command was sent.
    return gr_device().output.pen_down = down;
}

// Stops at the first character that fails; those before it are already out. Newlines are skipped
// and count as sent.
bool gr_plotter_send(std::string_view text) {
    return std::ranges::all_of(text,
                               [](char character) { return character == '\n' || gr_device_putc(character); });
}

bool gr_device_putc(char character) {
    const GrOutputDevice& output = gr_device().output;
    // A file takes precedence over the port and the printer, and each character is appended at its
    // current end.
    if (platform::File* const file = output.file) {
        return file->write_at(file->size(), std::as_bytes(std::span(&character, 1))) ==
               platform::SysError::None;
    }
    return output.plotter ? gr_serial_putc(output.serial_port, character)
                          : platform::send_to_printer(output.printer, character);
}

bool gr_serial_putc(int port, char character) {
    return (port == 0 || port == 1) && platform::send_to_serial_port(port, character);
}

}  // namespace zqr
