/*
 * Shows a database error in a window over the current screen, waits for a key and ends the program
 * if the error is one of memory. The number is looked up in a table of texts, and the caller's
 * details, such as a path, follow below. For other errors control returns to the caller, which has
 * to deal with the failure itself.
 */
#include "reports/db_error.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"
#include "platform/process.h"

namespace zqr::reports {
namespace {

struct ErrorText {
    int number = 0;
    std::string_view text;
};

// The numbers must match those of DbError, whose values are looked up here. A number needs no
// entry, but its window then lacks a description.
constexpr auto kErrorTexts = std::to_array<ErrorText>({
    {100, "Creating File"},
    {120, "Opening File"},
    {140, "Reading from File"},
    {150, "Seeking to File Position"},
    {160, "Writing to File"},
    {180, "Closing File"},
    {190, "Removing File"},
    {200, "File is not a Database:"},
    {240, "No Open Database"},
    {260, "Record Length is Too Large"},
    {270, "Unrecognized Field"},
    {300, "Building Index File"},
    {310, "Closing Index File"},
    {320, "File is not an Index File"},
    {330, "Index File is out of Date"},
    {335, "Index File Record does not Exist"},
    {340, "Key is not Unique"},
    {350, "Key Evaluates to Logical Result"},
    {360, "Key Length or Type has Changed"},
    {370, "Key Length over 100 Characters"},
    {380, "Seek on Database with no Index File"},
    {400, "Locking a File"},
    {450, "Unlocking a File"},
    {500, "Database not Located while Evaluating Expression"},
    {510, "Executing Null Expression"},
    {515, "Illegal Date"},
    {520, R"x(Expecting "," or ")" while Evaluating Expression)x"},
    {530, "Expression is not Complete"},
    {540, "Overflow while Evaluating Expression"},
    {550, "Parameter or Operator has the Wrong Type"},
    {560, "Right Bracket Missing in Expression"},
    {570, "Unrecognized Function in Expression"},
    {575, "Unrecognized Operator in Expression"},
    {580, "Unrecognized Value in Expression"},
    {590, "Unterminated String in Expression"},
    {595, "Wrong Number of Parameters in Expression"},
    {600, "Editing Memo File with Editor"},
    {620, "Memo File Name Inconsistency"},
    {640, "Memo File Entry is over 32767 Bytes"},
    {700, "Illegal Window Reference Number"},
    {800, "Illegal Related Database"},
    {820, "No Controlling Database"},
    {840, "Relating Databases"},
    {900, "Out of Memory"},
    {920, "Memory Allocation Error"},
    {950, "Overwritten Memory"},
    {1000, "Not Enough Memory to Sort"},
    {1010, "Too Many Records in Sort"},
});

constexpr Rect kWindow{.top = 8, .left = 3, .bottom = 14, .right = 77};
// Text runs from column 6 to 76, which is 77 - 6 = 71 characters and stops short of the right
// border.
constexpr int kTextCol = 6, kTextWidth = kWindow.right - kTextCol;
constexpr int kNumberRow = 9, kNumberCol = 20, kTextRow = 10, kFirstDetailRow = 11, kKeyPromptRow = 13;

constexpr auto kLabels = std::to_array<Label>({
    {kNumberRow, kTextCol, "Error Number: "},
    {kKeyPromptRow, 23, kAnyKeyPrompt},
});

// An unknown number gives an empty text, and the window still shows the number.
std::string_view error_text(int number) {
    const auto* const found = std::ranges::find(kErrorTexts, number, &ErrorText::number);
    return found == kErrorTexts.end() ? std::string_view() : found->text;
}

void show_window(int number, std::initializer_list<std::string_view> details) {
    // Saved before the window opens and put back at the end of this function, after the key.
    const SavedRect covered(kWindow);
    scr_open_window(kWindow, FrameStyle::Blank, {kBlackOnGrey, colour::kBlack}, "REPORT DATA BASE ERROR");
    scr_clear_rect(kWindow.inside(), kGreyOnBlack);
    scr_print_labels(kLabels, kGreyOnBlack);
    scr_print_at(kNumberRow, kNumberCol, kGreyOnBlack, std::to_string(number));
    scr_print_at(kTextRow, kTextCol, kGreyOnBlack, error_text(number));
    int row = kFirstDetailRow;
    for (const std::string_view detail : details) {
        // Rows 11 and 12 take details. Further ones are dropped, as row 13 holds the key prompt,
        // and longer ones are cut to the text width.
        if (row < kKeyPromptRow) scr_print_at(row++, kTextCol, kGreyOnBlack, detail.substr(0, kTextWidth));
    }
    // Which key it was does not matter. The call only holds the window open.
    kbd_get_key();
}

bool is_fatal(DbError error) {
    return error == DbError::OutOfMemory || error == DbError::MemoryAllocation ||
           error == DbError::OverwrittenMemory;
}

}  // namespace

void rpt_db_error(DbError error, std::initializer_list<std::string_view> details) {
    show_window(static_cast<int>(error), details);
    // By now show_window has returned and the screen is restored. As this call may not come back,
    // callers must do their own cleaning up before they report an error.
    if (is_fatal(error)) platform::end_program(EXIT_FAILURE);
}

}  // namespace zqr::reports
