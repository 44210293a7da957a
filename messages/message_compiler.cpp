/*
 * Reads help source line by line and builds a map of messages, together with a list of problems. A
 * directive first closes the open message, then sets the window for later messages or opens a new
 * message; other lines become text of the open one. Problems do not stop the run, so one pass
 * reports as many as it can, and the messages are fit for use only when the problem list is empty.
 */
#include "messages/message_compiler.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

#include "lib/screen/keyboard.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"

namespace zqr::messages {
namespace {

// By FrameStyle.
constexpr std::array<std::string_view, 6> kFrameNames{"none",   "single", "double",
                                                      "across", "blank",  "corners"};

// A window stays clear of the prompt line.
constexpr int kLowestRow = kPromptRow - 1;

// The directory keeps a message's line count in one byte.
constexpr int kMaxLines = 255;

// Good for one run, since the line number, the window and the results are not reset.
class Compiler {
public:
    Compilation run(std::string_view source) {
        std::istringstream lines{std::string(source)};
        for (std::string line; std::getline(lines, line);) {
            ++line_number_;
            take(txt_filter(line, TextFilter::TrimTrailing));
        }
        // No directive follows the last message, so it is closed here.
        finish_message();
        return result_;
    }

private:
    // Reports the line being read. For a message being closed that is the next directive or the
    // last line, hence the words "the message above" there.
    void refuse(std::string reason) { result_.problems.push_back({line_number_, std::move(reason)}); }

    void take(const std::string& line) {
        // A comment is skipped without closing the message, so it may stand amid the text.
        if (line.starts_with('#')) return;
        if (!line.starts_with('.')) {
            add_text(line);
            return;
        }
        // Must come before the directive is carried out: closing a message reads fits_text_, which
        // a new .window overwrites.
        finish_message();
        std::istringstream words(line);
        std::string directive;
        words >> directive;
        if (directive == ".window") {
            set_window(words);
        } else if (directive == ".message") {
            start_message(words);
        } else {
            refuse("unknown directive " + directive);
        }
    }

    void set_window(std::istream& words) {
        Rect area;
        std::string bottom;
        std::string frame;
        words >> area.top >> area.left >> bottom >> area.right >> frame;
        fits_text_ = bottom == "fit";
        // A fitting window is checked at its tallest here; finish_message() draws the bottom up
        // once the lines are counted. A bottom without digits reads as 0.
        area.bottom = fits_text_ ? kLowestRow : txt_to_int(bottom);
        const auto* style = std::ranges::find(kFrameNames, frame);

        // After a refused window none is in force, so later messages are refused rather than given
        // the previous window.
        window_.reset();
        if (!words || style == kFrameNames.end()) {
            refuse("expected .window TOP LEFT BOTTOM RIGHT FRAME");
        } else if (area.top < 0 || area.left < 0 || area.bottom > kLowestRow ||
                   area.right >= kScreenColumns || area.inside().width() <= 0 ||
                   area.inside().height() <= 0) {
            refuse("the window does not fit the screen");
        } else {
            // The position of the name is the enum value, so kFrameNames must keep the order of
            // FrameStyle.
            window_ = {.area = area, .style = static_cast<FrameStyle>(style - kFrameNames.begin())};
        }
    }

    void start_message(std::istream& words) {
        int number = 0;
        std::string title;
        words >> number;
        std::getline(words >> std::ws, title);
        // Tested before operator[] below, which would create the entry. A missing number leaves 0
        // and is refused here too.
        if (number <= 0 || result_.messages.contains(number)) {
            refuse("a message needs a number of its own");
        } else if (!window_) {
            refuse("a message needs a window");
        } else {
            // Map entries stay where they are when others are added, so the pointer holds until
            // the message is closed.
            message_ = &result_.messages[number];
            message_->window = *window_;
            message_->window.title = title.empty() ? title : ' ' + title + ' ';
            // The blanks around the title count: "Credit interest" needs 17 characters, not 15.
            const int room = std::min(kHelpTitleLength, window_->area.inside().width());
            if (txt_length(message_->window.title) > room) refuse("the title does not fit");
        }
    }

    void add_text(const std::string& line) {
        if (message_ == nullptr) {
            if (!line.empty()) refuse("text outside a message");
            return;
        }
        const int room = message_->window.text_area().width();
        if (txt_length(line) > room) {
            refuse(txt_printf("the line is longer than the window's %d characters", room));
        }
        // Each character is turned into a key by key_for before is_printable judges it.
        if (!std::ranges::all_of(line, is_printable, key_for)) refuse("the line is not plain ASCII");
        message_->lines.push_back({.text = line});
    }

    void finish_message() {
        if (message_ == nullptr) return;
        // Clears the pointer as it takes it, so a second call in a row does nothing.
        auto& [window, lines] = *std::exchange(message_, nullptr);
        while (!lines.empty() && lines.back().text.empty()) lines.pop_back();
        window.line_count = static_cast<int>(lines.size());
        // One row each is added for the top and bottom edges: top 7 with 5 lines gives bottom 13,
        // leaving rows 8 to 12.
        if (fits_text_) window.area.bottom = std::min(window.area.top + window.line_count + 1, kLowestRow);

        // Only the pager, which wants a title line, can turn pages.
        const bool has_title = !window.title.empty();
        if (lines.empty()) refuse("the message above has no text");
        if (window.line_count > (has_title ? kMaxLines : window.text_area().height())) {
            refuse("the message above has more lines than its window can show");
        }
        // Added last, so that the title line is not in line_count and does not count against the
        // limits.
        if (has_title) {
            lines.insert(lines.begin(), {.text = std::string(kHelpTitleStart, ' ') + window.title});
        }
    }

    Compilation result_;
    int line_number_ = 0;
    std::optional<HelpWindow> window_;
    bool fits_text_ = false;
    HelpMessage* message_ = nullptr;
};

}  // namespace

Compilation msg_compile(std::string_view source) {
    return Compiler().run(source);
}

}  // namespace zqr::messages
