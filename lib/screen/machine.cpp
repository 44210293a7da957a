/*
 * Turns the PC's speaker calls into the terminal's bell and answers questions about the equipment
 * from one fixed list.
 */
#include "lib/screen/machine.h"

#include <chrono>
#include <thread>

#include "platform/console.h"

namespace zqr {
namespace {

constexpr int kTimerHertz = 1193180;
constexpr std::chrono::milliseconds kClockTick{55};
constexpr int kColourVideo = 2;
constexpr int kMonochromeVideo = 3;

}  // namespace

void sys_beep() {
    constexpr int kBeepHertz = 500, kBeepTicks = 4;
    sys_sound(kBeepHertz, kBeepTicks);
}

void sys_sound(int hertz, int ticks) {
    if (hertz != 0) {
        // 500 Hz gives a divisor of 2386, and a pitch up to 1193180 gives at least 1, so the bell
        // rings.
        sys_set_speaker(kTimerHertz / hertz);
    } else {
        // Two ticks of silence wait 110 ms.
        std::this_thread::sleep_for(ticks * kClockTick);
    }
}

void sys_set_speaker(int divisor) {
    if (divisor != 0) platform::console().ring_bell();
}

Equipment sys_get_equipment() {
    return {.printers = 1, .serial_ports = 2, .initial_video = kColourVideo, .memory_kb = 640};
}

bool scr_is_colour_display() {
    return !scr_is_mono_display();
}

bool scr_is_mono_display() {
    return sys_get_equipment().initial_video == kMonochromeVideo;
}

}  // namespace zqr
