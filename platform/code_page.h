#pragma once

namespace zqr::platform {

// What a character of code page 437 looks like, in Unicode. Every byte has a printable form; NUL is a blank.
char32_t glyph_of(char character);

}  // namespace zqr::platform
