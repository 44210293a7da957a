#pragma once

// The drawings of the built-in fonts. A sheet is bands of glyphs side by side: each glyph is 8 columns of
// '#' and '.', under its character code in hexadecimal.

#include <string_view>

namespace zqr {

// 8 rows: ASCII, and those symbols of code page 437 that follow no rule.
std::string_view gr_small_sheet();

// 14 rows: ASCII.
std::string_view gr_tall_sheet();

}  // namespace zqr
