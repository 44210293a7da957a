// Stands in for the report generator, which is not part of the suite: it only shows what it was asked for.

#include <array>
#include <string>

#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "platform/console.h"
#include "platform/process.h"
#include "reports/program.h"

namespace zqr::standins {
namespace {

constexpr int kMaxArguments = 4;
constexpr Rect kWindow{.top = 11, .left = 10, .bottom = 17, .right = 69};

void show_request(const CommandLine& command_line) {
    const std::string request = "Request: " + command_line.first_arguments(kMaxArguments);
    const auto lines = std::to_array<Label>({
        {13, 14, request},
        {15, 14, "Printing reports is not part of this suite."},
    });
    if (!platform::console().is_attended()) {
        for (const Label& line : lines) platform::print_line(line.text);
        return;
    }
    scr_clear_screen_colours(colours().screen_text);
    reports::rpt_announce_request(command_line);  // a terminal keeps no screen from one program to the next
    scr_hide_cursor();
    scr_draw_box(kWindow, FrameStyle::DoubleAcross, scr_program_frame(), " Report Generator ");
    scr_print_labels(lines, colours().screen_text);
    scr_show_prompt(colours().field_edit, "Press any key to continue");
    kbd_get_key();
}

int generator_main(const CommandLine& command_line) {
    settings() = prm_standard_settings();
    prm_access_settings();
    show_request(command_line);
    if (prog_called_by_menu(command_line)) prog_return_to_menu(command_line);
    return 0;
}

}  // namespace
}  // namespace zqr::standins

int main(int argc, char** argv) {
    return zqr::standins::generator_main({argc, argv});
}
