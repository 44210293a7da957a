/*
 * Measures the escape sequence at the front of a buffer and takes apart the kinds that carry keys
 * or replies. The second byte picks the scanner; strings are only measured, so that they can be
 * skipped whole. Nothing is remembered between calls: after a length of 0 the caller comes back
 * with the same bytes and more behind them.
 */
#include "platform/terminal/control_sequence.h"

#include <algorithm>

namespace zqr::platform {
namespace {

constexpr std::size_t kIntroLength = 2;
constexpr int kLargestParameter = 99'999'999;

// These open a text that runs up to a string terminator or a bell.
constexpr std::string_view kStringIntroducers = "P]^_X";
constexpr std::string_view kStringTerminator = "\x1B\\";

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_printable_ascii(char c) {
    return c >= ' ' && c <= '~';
}

bool is_marker(char c) {
    return c >= '<' && c <= '?';
}

// Against the standard, rxvt ends a shifted key with '$', and the Linux console marks F1 to F5 with '['.
bool is_final(char c, std::size_t position, const ControlSequence& so_far) {
    // After a marker '$' does not end the sequence: ESC [ ? 7 ; 1 $ y is read on to its 'y'.
    if (c == '$') return so_far.marker == '\0';
    if (c == '[') return position > kIntroLength;
    return c >= '@';
}

// Of a parameter with parts, such as "97:65", the first part counts.
std::vector<int> parse_parameters(std::string_view text) {
    // Empty text gives no parameters, but ";5" gives 0 and 5.
    std::vector<int> parameters(text.empty() ? 0 : 1);
    bool in_first_part = true;
    for (const char c : text) {
        if (c == ';') {
            parameters.push_back(0);
            in_first_part = true;
        } else if (c == ':') {
            in_first_part = false;
        } else if (is_digit(c) && in_first_part) {
            // The cap keeps the next step within an int: 99,999,999 * 10 + 9 is 999,999,999.
            parameters.back() = std::min(parameters.back() * 10 + (c - '0'), kLargestParameter);
        }
    }
    return parameters;
}

ScannedSequence scan_control_sequence(std::string_view bytes) {
    ControlSequence sequence{.introducer = bytes[1]};
    for (std::size_t position = kIntroLength; position < bytes.size(); ++position) {
        const char c = bytes[position];
        // The byte that breaks the sequence is not counted, so an escape character here can begin
        // the next one.
        if (!is_printable_ascii(c)) return {.length = position};
        if (is_final(c, position, sequence)) {
            sequence.parameters = parse_parameters(bytes.substr(kIntroLength, position - kIntroLength));
            sequence.final = c;
            return {position + 1, sequence};
        }
        if (position == kIntroLength && (is_marker(c) || c == '[')) sequence.marker = c;
    }
    return {};
}

ScannedSequence scan_string(std::string_view bytes) {
    const std::size_t end = bytes.find_first_of("\a\x1B", kIntroLength);
    if (end == std::string_view::npos) return {};
    const std::string_view rest = bytes.substr(end);
    if (rest.front() == '\a') return {.length = end + 1};
    // A lone escape character at the end may be the first half of the terminator, so wait for its
    // partner.
    if (rest.size() < kStringTerminator.size()) return {};
    return {.length = rest.starts_with(kStringTerminator) ? end + kStringTerminator.size() : end};
}

}  // namespace

ScannedSequence scan_sequence(std::string_view bytes) {
    if (bytes.size() < kIntroLength) return {};
    const char introducer = bytes[1];
    if (introducer == kControlIntroducer || introducer == kSingleShift) return scan_control_sequence(bytes);
    if (kStringIntroducers.find(introducer) != std::string_view::npos) return scan_string(bytes);
    return {.length = kIntroLength};  // a key with Alt
}

}  // namespace zqr::platform
