#pragma once

// The font file formats. A header may promise more glyphs than the file holds: those are blank.

#include <string_view>

#include "graphics/fonts.h"

namespace zqr {

// The SMS and FY formats combine each byte with the next byte of this key, by exclusive-or.
inline constexpr std::string_view kFontKey = "Zanquorel font";

struct LoadedFont {
    FontStatus status = FontStatus::Ok;
    FontSlot font;
};

// The end of the name tells the format.
LoadedFont gr_read_font_file(std::string_view path);

LoadedFont gr_decode_font(FontFileKind kind, ConstBytes bytes);

}  // namespace zqr
