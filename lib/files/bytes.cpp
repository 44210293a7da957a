/*
 * Moves integers, floating-point numbers, prices and texts between variables and a byte span at a
 * given offset. Two loops, get_number() and put_number(), set the byte order, and the signed,
 * double and packed forms are converted to or from unsigned integers around them. Only
 * fil_put_word() splits its value by division instead. The span must hold the whole value from the
 * offset on, since nothing here tests its size.
 */
#include "lib/files/bytes.h"

#include <algorithm>
#include <bit>

#include "lib/numbers/money.h"
#include "lib/numbers/saturate.h"

namespace zqr {
namespace {

constexpr int kByteBits = 8;
constexpr int kByteValues = 256;
constexpr std::size_t kUint24Size = 3;

// Starts at the highest byte and shifts it up, so the byte at offset ends lowest: 34 12 reads as
// 0x1234. With a size below that of the type, as for three-byte numbers, the upper bits stay zero.
template <typename Unsigned>
Unsigned get_number(ConstBytes bytes, std::size_t offset, std::size_t size = sizeof(Unsigned)) {
    std::uint64_t value = 0;
    // The test comes before the decrement, so the unsigned index ends at 0 without wrapping.
    for (std::size_t i = size; i-- > 0;) value = value << kByteBits | fil_get_byte(bytes, offset + i);
    return static_cast<Unsigned>(value);
}

// A negative argument arrives sign-extended to 64 bits and only its low bytes are stored: -2 in
// two bytes is FE FF.
void put_number(Bytes bytes, std::size_t offset, std::size_t size, std::uint64_t value) {
    for (std::size_t i = 0; i < size; ++i, value >>= kByteBits) {
        bytes[offset + i] = static_cast<std::byte>(value);
    }
}

}  // namespace

std::uint8_t fil_get_byte(ConstBytes bytes, std::size_t offset) {
    return std::to_integer<std::uint8_t>(bytes[offset]);
}

void fil_put_byte(Bytes bytes, std::size_t offset, std::uint8_t value) {
    bytes[offset] = std::byte{value};
}

char fil_get_char(ConstBytes bytes, std::size_t offset) {
    return std::to_integer<char>(bytes[offset]);
}

void fil_put_char(Bytes bytes, std::size_t offset, char value) {
    bytes[offset] = static_cast<std::byte>(value);
}

std::uint16_t fil_get_word(ConstBytes bytes, std::size_t offset) {
    return get_number<std::uint16_t>(bytes, offset);
}

std::int16_t fil_get_int16(ConstBytes bytes, std::size_t offset) {
    return static_cast<std::int16_t>(fil_get_word(bytes, offset));
}

void fil_put_int16(Bytes bytes, std::size_t offset, std::int16_t value) {
    put_number(bytes, offset, sizeof value, value);
}

// Both operations truncate toward zero, so -300 splits into -44 and -1 and is stored as D4 FF,
// where fil_put_int16() would store D4 FE.
void fil_put_word(Bytes bytes, std::size_t offset, int value) {
    bytes[offset] = static_cast<std::byte>(value % kByteValues);
    bytes[offset + 1] = static_cast<std::byte>(value / kByteValues);
}

std::int16_t fil_get_signed_word(ConstBytes bytes, std::size_t offset) {
    const std::int16_t word = fil_get_int16(bytes, offset);
    // D4 FF reads as -44, and taking 256 off gives back the -300 that fil_put_word() was given.
    return word < 0 ? static_cast<std::int16_t>(word - kByteValues) : word;
}

std::uint32_t fil_get_uint24(ConstBytes bytes, std::size_t offset) {
    return get_number<std::uint32_t>(bytes, offset, kUint24Size);
}

void fil_put_uint24(Bytes bytes, std::size_t offset, std::uint32_t value) {
    put_number(bytes, offset, kUint24Size, value);
}

std::int32_t fil_get_int32(ConstBytes bytes, std::size_t offset) {
    return static_cast<std::int32_t>(get_number<std::uint32_t>(bytes, offset));
}

void fil_put_int32(Bytes bytes, std::size_t offset, std::int32_t value) {
    put_number(bytes, offset, sizeof value, value);
}

double fil_get_double(ConstBytes bytes, std::size_t offset) {
    return std::bit_cast<double>(get_number<std::uint64_t>(bytes, offset));
}

void fil_put_double(Bytes bytes, std::size_t offset, double value) {
    put_number(bytes, offset, sizeof value, std::bit_cast<std::uint64_t>(value));
}

// The bytes D2 04 00 are 1234 hundredths and read as 12.34.
float fil_get_packed3(ConstBytes bytes, std::size_t offset) {
    return static_cast<float>(fil_get_uint24(bytes, offset) * kCent);
}

void fil_put_packed3(Bytes bytes, std::size_t offset, double price) {
    fil_put_uint24(bytes, offset, saturate<std::uint32_t>((price + kHalfCent) * kCentsPerUnit));
}

// Without a NUL, find() returns npos and substr() keeps the whole width.
std::string fil_get_text(ConstBytes bytes, std::size_t offset, std::size_t width) {
    const std::string_view field(reinterpret_cast<const char*>(bytes.subspan(offset, width).data()), width);
    return std::string(field.substr(0, field.find('\0')));
}

// Adds no NUL, and bytes after the text keep their old content.
void fil_put_text(Bytes bytes, std::size_t offset, std::string_view text) {
    std::ranges::copy(fil_bytes_of(text), bytes.subspan(offset, text.size()).begin());
}

void fil_put_padded_text(Bytes bytes, std::size_t offset, std::size_t width, std::string_view text) {
    // Clearing the whole field first keeps the rest of a longer old text from showing after a
    // shorter one.
    std::ranges::fill(bytes.subspan(offset, width), std::byte{0});
    fil_put_text(bytes, offset, text.substr(0, width));
}

}  // namespace zqr
