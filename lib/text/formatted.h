#pragma once

#include <string>

namespace zqr {

// What a formatter that can refuse comes to: a text, or an empty text and the reason.
template <typename Error>
struct Formatted {
    std::string text;
    Error error = Error::None;
};

}  // namespace zqr
