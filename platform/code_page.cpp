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

}  // namespace zqr::platform
