/*
 * Draws the file error window, waits for a key and gives the screen back. The other functions only
 * pick a kind and a title for an error and then go through fil_show_error_box(), so the look and
 * the wait are settled in one place. The message comes from a table indexed by the kind, whose
 * order must therefore follow the enum.
 */
#include "lib/files/file_error.h"

#include <array>
#include <string>

#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"

namespace zqr {
namespace {

constexpr Rect kWindow{8, 3, 14, 77};
constexpr int kTextRow = 10;
constexpr int kTextColumn = 6;
constexpr Label kKeyPrompt{12, 23, kAnyKeyPrompt};

constexpr std::string_view kAccessTitle = "FILE ACCESS ERROR";
constexpr std::string_view kTelephoneLine =
    "at (555) 555-0143 to relate the circumstances which caused this error.";

struct ErrorText {
    std::string_view first_line;
    std::string_view second_line;
    // Where both lines start. Texts of one line set their own column to stand in the middle: 28
    // characters from column 26 end at 53.
    int column = kTextColumn;
};

// By FileErrorKind.
constexpr std::array<ErrorText, 11> kErrorTexts{{
    {},
    {"A file seek error has occurred. Please contact QMX Technical Support", kTelephoneLine},
    {"You have run out of disk space on the current drive.  Please exit",
     "the program and create needed disk space by deleting unwanted files."},
    {"A file write error has occurred. Please contact QMX Technical Support", kTelephoneLine},
    {"A file read error has occurred. Please contact QMX Technical Support", kTelephoneLine},
    {"Too many files are open. Refer to your DOS manual on how to increase",
     "the FILES parameter in the CONFIG.SYS file in your root directory."},
    {.first_line = "File or path name not found.", .column = 26},
    {.first_line = "Tried to create a file that already existed.", .column = 19},
    {.first_line = "Attempted to open a read-only file for writing.", .column = 17},
    {"A file open error has occurred. Please contact QMX Technical Support", kTelephoneLine},
    {"A file close error has occurred. Please contact QMX Technical Support", kTelephoneLine},
}};

}  // namespace

void fil_show_error_box(FileErrorKind kind, std::string_view title) {
    // Has to live until the key has been pressed, since its end brings back what the window
    // covered.
    const SavedRect covered(kWindow);
    // A title with a path can reach 78 characters, 18 fixed and 60 of the path, so it is cut to
    // the window.
    scr_open_window(kWindow, FrameStyle::Blank, {kBlackOnGrey, colour::kBlack},
                    title.substr(0, kWindow.width()));
    scr_clear_rect(kWindow.inside(), kGreyOnBlack);

    // at() throws for a kind beyond the table instead of reading past it. None has an entry with
    // two empty lines.
    const ErrorText& text = kErrorTexts.at(static_cast<std::size_t>(kind));
    scr_print_at(kTextRow, text.column, kGreyOnBlack, text.first_line);
    scr_print_at(kTextRow + 1, text.column, kGreyOnBlack, text.second_line);
    scr_print_at(kKeyPrompt.row, kKeyPrompt.col, kGreyOnBlack, kKeyPrompt.text);
    kbd_get_key();
}

void fil_show_open_error(FileErrorKind kind, std::string_view path) {
    constexpr std::size_t kPathShown = 60;
    fil_show_error_box(kind, std::string("FILE OPEN ERROR - ").append(path.substr(0, kPathShown)));
}

// The offset is an argument of the platform's write, so BadArgument is shown as a failed seek.
// Codes without a case fall back to the general write text.
void fil_show_write_error(platform::SysError error) {
    switch (error) {
    case platform::SysError::DiskFull:
        fil_show_error_box(FileErrorKind::DiskFull, "FILE ACCESS ERROR - OUT OF DISK SPACE");
        break;
    case platform::SysError::BadArgument: fil_show_error_box(FileErrorKind::Seek, kAccessTitle); break;
    default: fil_show_error_box(FileErrorKind::Write, kAccessTitle); break;
    }
}

void fil_show_read_error(platform::SysError error) {
    const bool seek_failed = error == platform::SysError::BadArgument;
    fil_show_error_box(seek_failed ? FileErrorKind::Seek : FileErrorKind::Read, kAccessTitle);
}

void fil_show_damage_error() {
    // Any code but BadArgument would do here; it selects the read text rather than the seek text.
    fil_show_read_error(platform::SysError::Other);
}

}  // namespace zqr
