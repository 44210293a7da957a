/*
 * Lays out a log entry as one or more lines and appends them to the log file. lines_of() does the
 * layout without touching the file, and append_lines() opens, writes and closes the log on each
 * call, for entries and plain lines alike.
 */
#include "lib/files/error_log.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "lib/calendar/date_text.h"
#include "lib/files/file_access.h"

namespace zqr {
namespace {

constexpr std::size_t kLineLength = 77;
constexpr std::size_t kWrapAfter = 65;

// By ErrorLogSource.
constexpr std::array<std::string_view, 5> kSourcePrefixes{
    "Communications:  ", "DB Update:  ", "KPW Pro:  ", "Reports:  ", "Zovozi Dazeviv:  ",
};

std::vector<std::string> lines_of(const ErrorLogEntry& entry) {
    // The sources count from 1 and the table from 0.
    const std::string_view prefix = kSourcePrefixes.at(static_cast<std::size_t>(entry.source) - 1);
    std::string head(prefix);
    if (!entry.ticker.empty()) head.append(entry.ticker).append(" ");
    head += day_format_text(entry.day) + ' ';
    if (head.size() + entry.message.size() <= kLineLength) return {head.append(entry.message)};

    // A message too long for the head's line goes below it, indented by the prefix. It is broken
    // only if that line is too short as well: under "Reports:  " 67 characters still fit.
    const std::string indent(prefix.size(), ' ');
    const bool must_wrap = indent.size() + entry.message.size() > kLineLength;
    std::vector<std::string> lines{head, indent};
    for (const char ch : entry.message) {
        lines.back() += ch;
        if (must_wrap && ch == ' ' && lines.back().size() > kWrapAfter) lines.push_back(indent);
    }
    // A break after the message's last character leaves a line of mere indent.
    if (lines.back() == indent) lines.pop_back();
    return lines;
}

bool append_lines(const std::vector<std::string>& lines) {
    File log(kErrorLogName, OpenMode::UpdateOrCreate);
    if (fil_check_fopen(log, kErrorLogName) != OpenStatus::Open) return false;
    const auto write = [&log](const std::string& line) { return fil_write_line_checked(log, line); };
    // all_of() stops at the first line that fails, so later lines do not each bring up a window.
    return std::ranges::all_of(lines, write) && fil_close_checked(log);
}

}  // namespace

bool fil_append_error_log(const ErrorLogEntry& entry) {
    return append_lines(lines_of(entry));
}

bool fil_append_log_line(std::string_view text) {
    return append_lines({std::string(text)});
}

}  // namespace zqr
