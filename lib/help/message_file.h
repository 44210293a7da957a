#pragma once

// Message files (.MSG): numbered texts, each with its own window, in chains of 512-byte blocks.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/files/file_access.h"
#include "lib/help/help_id.h"
#include "lib/screen/window.h"

namespace zqr {

inline constexpr int kMaxHelpLineLength = 82;

// A message's first line carries its title in these characters.
inline constexpr int kHelpTitleStart = 16;
inline constexpr int kHelpTitleLength = 38;

// A line's place in its stored page.
enum class HelpLineMark : char { First = '<', Further = '=', Last = '>' };

struct HelpLine {
    HelpLineMark mark = HelpLineMark::Further;
    std::string text;
};

struct HelpWindow {
    Rect area;
    FrameStyle style = FrameStyle::None;
    int line_count = 0;  // as the directory states it: the pager works out its pages from this
    std::string title;

    // Where the lines go: inside the frame, one column in from either side when there is room.
    Rect text_area() const;
};

struct HelpMessage {
    HelpWindow window;
    std::vector<HelpLine> lines;  // from the first line on, which the pager takes for the title line
};

// A missing file is no error; any other failure shows the file error window.
File hlp_open_file(std::string_view name);

// Nothing when the file has no such message, or gives it a window that is not on the screen.
std::optional<HelpMessage> hlp_read_message(const File& file, HelpId id);

// The lines of a chain of blocks. The last line of every stored page but the final one is left out.
// A damaged chain gives the lines before the damage.
std::vector<HelpLine> hlp_load_lines(const File& file, int first_block);

// The bytes of a file with these messages, by number, each as one stored page. Titles and marks are not read.
std::vector<std::byte> hlp_encode_file(const std::map<int, HelpMessage>& messages);

}  // namespace zqr
