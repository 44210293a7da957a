#pragma once

// The speaker and the equipment list.

namespace zqr {

// The signal for a refused key.
void sys_beep();

// Sounds a tone (0 Hz is silence) for a number of clock ticks of 1/18.2 second. The terminal's bell is the
// only tone there is, and it ends by itself: only a silence is waited for.
void sys_sound(int hertz, int ticks);

// Switches the speaker on with a timer divisor, or off with 0.
void sys_set_speaker(int divisor);

struct Equipment {
    int printers = 0;
    bool game_port = false;
    int serial_ports = 0;
    int floppies = 0;
    int initial_video = 0;  // 2 is 80 columns of colour, 3 monochrome
    int memory_kb = 0;
};

// The PC that the programs are told they run on.
Equipment sys_get_equipment();

bool scr_is_colour_display();
bool scr_is_mono_display();

}  // namespace zqr
