#pragma once

#include <string>

namespace zqr::platform {

// What a character of code page 437 looks like, in Unicode. Every byte has a printable form; NUL is a blank.
char32_t glyph_of(char character);

void append_utf8(std::string& text, char32_t glyph);

}  // namespace zqr::platform
