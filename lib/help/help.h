#pragma once

// The help pager. One message file is open at a time; without one the program runs without help.

#include <span>
#include <string>
#include <string_view>

#include "lib/help/help_id.h"
#include "lib/help/message_file.h"

namespace zqr {

// Makes a message file the open one for as long as it exists, and then brings the previous one back.
class HelpFile {
public:
    explicit HelpFile(std::string_view name);
    ~HelpFile();
    HelpFile(const HelpFile&) = delete;
    HelpFile& operator=(const HelpFile&) = delete;

private:
    std::string previous_name_;
};

// A message of the open file, for callers that draw it themselves. Nothing when there is no such message.
std::optional<HelpMessage> hlp_find_message(HelpId id);

// Shows a message of the open file in its window, page by page, and then restores the screen.
// A message that does not exist shows nothing.
void hlp_show_message(HelpId id);

// Clears a text area, with a column to spare on either side, and prints as many lines as it holds.
void hlp_draw_lines(const Rect& text_area, ColourPair colours, std::span<const HelpLine> lines);

}  // namespace zqr
