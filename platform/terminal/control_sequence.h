#pragma once

// The escape sequences that a terminal sends, as ECMA-48 frames them.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace zqr::platform {

inline constexpr char kEscape = '\x1B';

// What follows the escape character in the two kinds of sequence that carry keys and replies.
inline constexpr char kControlIntroducer = '[', kSingleShift = 'O';

// ESC [ ? 62 ; 4 c has the marker '?', the parameters 62 and 4, and the final character 'c'.
struct ControlSequence {
    char introducer = kControlIntroducer;
    char marker = '\0';
    std::vector<int> parameters;  // 0 for an empty one
    char final = '\0';

    // 0 when missing.
    int parameter(std::size_t index) const { return index < parameters.size() ? parameters[index] : 0; }
};

struct ScannedSequence {
    std::size_t length = 0;                   // 0 while its end is still to come
    std::optional<ControlSequence> sequence;  // nothing for the other kinds and for a broken one
};

// Finds the end of the sequence at the front of the bytes, which begin with the escape character.
ScannedSequence scan_sequence(std::string_view bytes);

}  // namespace zqr::platform
