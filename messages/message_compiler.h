#pragma once

// Turns the plain text of a program's help into its messages:
//
//     # A comment.
//     .window 7 10 fit 69 single    top, left, bottom, right and frame, for the messages that follow.
//                                   "fit" makes each window as high as its text.
//     .message 12 Credit interest   the number and the title.
//                                   The lines up to the next directive are the text.
//
// A message without a title has no title line: it is one that a program prints itself, from its first line.
// The frames are none, single, double, across, blank and corners.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lib/help/message_file.h"

namespace zqr::messages {

struct Problem {
    int line = 0;
    std::string reason;
};

struct Compilation {
    std::map<int, HelpMessage> messages;
    std::vector<Problem> problems;
};

Compilation msg_compile(std::string_view source);

}  // namespace zqr::messages
