#pragma once

// How numbers and texts lie in the bytes of a file. Numbers are little-endian.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zqr {

using Bytes = std::span<std::byte>;
using ConstBytes = std::span<const std::byte>;

inline constexpr std::size_t kWordSize = 2;
inline constexpr std::size_t kPageSize = 512;
using Page = std::array<std::byte, kPageSize>;

inline ConstBytes fil_bytes_of(std::string_view text) {
    return std::as_bytes(std::span(text));
}

std::uint8_t fil_get_byte(ConstBytes bytes, std::size_t offset);
void fil_put_byte(Bytes bytes, std::size_t offset, std::uint8_t value);

char fil_get_char(ConstBytes bytes, std::size_t offset);
void fil_put_char(Bytes bytes, std::size_t offset, char value);

// Plain 16-bit words, unsigned and in two's complement.
std::uint16_t fil_get_word(ConstBytes bytes, std::size_t offset);
std::int16_t fil_get_int16(ConstBytes bytes, std::size_t offset);
void fil_put_int16(Bytes bytes, std::size_t offset, std::int16_t value);

// SignedWord, the library's own word: value % 256, then value / 256, both truncating. From 0 to 65535 it
// is a plain word. The values -255 to -1 and the multiples of -256 do not read back as written.
void fil_put_word(Bytes bytes, std::size_t offset, int value);
std::int16_t fil_get_signed_word(ConstBytes bytes, std::size_t offset);

inline constexpr std::uint32_t kMaxUint24 = 0xFFFFFF;
std::uint32_t fil_get_uint24(ConstBytes bytes, std::size_t offset);
void fil_put_uint24(Bytes bytes, std::size_t offset, std::uint32_t value);  // the low 24 bits

std::int32_t fil_get_int32(ConstBytes bytes, std::size_t offset);
void fil_put_int32(Bytes bytes, std::size_t offset, std::int32_t value);

// IEEE 754, 64 bits.
double fil_get_double(ConstBytes bytes, std::size_t offset);
void fil_put_double(Bytes bytes, std::size_t offset, double value);

// PackedPrice3: a price in hundredths, in three bytes.
float fil_get_packed3(ConstBytes bytes, std::size_t offset);
void fil_put_packed3(Bytes bytes, std::size_t offset, double price);

// A text ends at its width or at the first NUL.
std::string fil_get_text(ConstBytes bytes, std::size_t offset, std::size_t width);
void fil_put_text(Bytes bytes, std::size_t offset, std::string_view text);

// Cuts the text to the width, or fills up to it with NULs.
void fil_put_padded_text(Bytes bytes, std::size_t offset, std::size_t width, std::string_view text);

}  // namespace zqr
