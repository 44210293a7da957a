#include "platform/code_page.h"

#include <string_view>

namespace zqr::platform {
namespace {

// The pictures that a PC shows for the control characters, and the characters from 7Fh on.
constexpr std::u32string_view kLowGlyphs = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::u32string_view kHighGlyphs =
    U"⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
constexpr unsigned kFirstHighGlyph = 0x7F;
static_assert(kLowGlyphs.size() == ' ' && kFirstHighGlyph + kHighGlyphs.size() == 0x100);

}  // namespace

char32_t glyph_of(char character) {
    const auto code = static_cast<unsigned char>(character);
    if (code < kLowGlyphs.size()) return kLowGlyphs[code];
    return code < kFirstHighGlyph ? code : kHighGlyphs[code - kFirstHighGlyph];
}

// Every glyph that the suite shows lies in Unicode's basic plane: three bytes at most.
void append_utf8(std::string& text, char32_t glyph) {
    const auto append = [&text](char32_t byte) { text += static_cast<char>(byte); };
    if (glyph < 0x80) {
        append(glyph);
        return;
    }
    if (glyph < 0x800) {
        append(0xC0 | glyph >> 6);
    } else {
        append(0xE0 | glyph >> 12);
        append(0x80 | (glyph >> 6 & 0x3F));
    }
    append(0x80 | (glyph & 0x3F));
}

}  // namespace zqr::platform
