#pragma once

// The characters of code page 437 that are made by rule, at any height.

#include <array>
#include <cstdint>
#include <vector>

namespace zqr {

inline constexpr int kGlyphWidth = 8;

// A byte for each row, the leftmost pixel in bit 7.
using GlyphRows = std::vector<std::uint8_t>;
using GlyphSet = std::array<GlyphRows, 256>;

// Makes the accented letters from the plain ones, which must be there.
void gr_add_accented_letters(GlyphSet& glyphs);

void gr_add_frames_and_blocks(GlyphSet& glyphs, int height);

}  // namespace zqr
