/*
 * Loads a font file into memory, picks the format by the end of its name and decodes the bytes
 * into a FontSlot. gr_read_font_file() limits the size before it allocates, then hands over to
 * gr_decode_font(), which also takes bytes from elsewhere. GEN and SMS share a decoder and SET
 * shares the reading of the measures, while FY is unscrambled, unpacked and measured by its
 * pixels. Failures come back as a status.
 */
#include "graphics/font_files.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "lib/numbers/saturate.h"
#include "lib/text/text.h"
#include "platform/files.h"
#include "platform/graphics/graphics_mode.h"

namespace zqr {
namespace {

using platform::kBitsPerByte;

// No font is anywhere near as large, so a damaged file cannot use up the memory.
constexpr int kMaxFontBytes = 1 << 20;

// SMS and SET files count their characters from the blank.
constexpr int kCharacterBias = ' ';

// GEN and SMS: the measures, the width table, and one glyph fewer than the last offset admits.
namespace gen {
// The 96 widths end where the bitmaps begin: 13 + 96 = 109.
constexpr std::size_t kAscent = 0, kLastOffset = 1, kFirst = 2, kProportional = 3, kWidth = 4, kHeight = 5;
constexpr std::size_t kBytesPerRow = 6, kBytesPerGlyph = 8, kSpacing = 10, kWidths = 13, kBitmaps = 109;
constexpr std::size_t kBlankWidth = 0, kHorizontalGap = 1, kVerticalGap = 2;  // from kSpacing
}  // namespace gen

// SET: its first six measures and its spacing lie as in a GEN file, but the ascent is one higher.
namespace set {
constexpr std::size_t kKind = 0, kMeasures = 15, kBytesPerRow = 21, kSpacing = 22, kWidths = 249,
                      kBitmaps = 344;

// The kind whose glyphs each have their own size has six tables of words in place of the width table.
constexpr int kPackedKind = 20, kGlyphs = 95, kOffsetUnit = 16;
// Six tables of 95 two-byte words follow one another, up to the bitmaps: 59 + 6 * 95 * 2 = 1199.
constexpr std::size_t kTables = 59, kPackedBitmaps = 1199;
enum class Table { Offset, Advance, Width, Height, Left, Top };
}  // namespace set

// FY and FYI, once unscrambled and unpacked.
namespace fy {
constexpr std::size_t kWidth = 2, kHeightInEights = 4, kLastOffset = 5, kGap = 6, kBitmaps = 8;
constexpr int kFirst = '!';
constexpr std::byte kRun{'U'};  // followed by a count and a value
}  // namespace fy

struct Suffix {
    std::string_view text;
    FontFileKind kind;
};
constexpr std::array<Suffix, 5> kSuffixes{{{"FY", FontFileKind::Fy},
                                           {"FYI", FontFileKind::Fy},
                                           {"SET", FontFileKind::Set},
                                           {"SMS", FontFileKind::Sms},
                                           {"GEN", FontFileKind::Gen}}};

std::vector<std::byte> copy_of(ConstBytes bytes) {
    return {bytes.begin(), bytes.end()};
}

// Exclusive-or undoes itself. The key starts over with the first byte given, so the span must
// begin where the scrambling does: at the bitmaps for SMS, at the start of the file for FY.
std::vector<std::byte> unscrambled(ConstBytes bytes) {
    std::vector<std::byte> plain = copy_of(bytes);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        plain[i] ^= static_cast<std::byte>(kFontKey[i % kFontKey.size()]);
    }
    return plain;
}

// The two spans are separate because their distance differs: the spacing lies 10 bytes after the
// measures in GEN, but 7 in SET.
FontSlot decode_measures(ConstBytes measures, ConstBytes spacing) {
    return {.ascent = fil_get_byte(measures, gen::kAscent),
            .last_offset = fil_get_byte(measures, gen::kLastOffset),
            .first = fil_get_byte(measures, gen::kFirst),
            .proportional = fil_get_byte(measures, gen::kProportional) == 1,
            .width = fil_get_byte(measures, gen::kWidth),
            .height = fil_get_byte(measures, gen::kHeight),
            .blank_width = fil_get_byte(spacing, gen::kBlankWidth),
            .horizontal_gap = fil_get_byte(spacing, gen::kHorizontalGap),
            .vertical_gap = fil_get_byte(spacing, gen::kVerticalGap)};
}

void decode_widths(ConstBytes table, FontSlot& font) {
    // In a GEN file the span runs on into the bitmaps, so the font's own 96 entries are the limit.
    // A shorter table leaves the rest at 0.
    for (std::size_t i = 0; i < std::min(table.size(), font.widths.size()); ++i) {
        font.widths[i] = fil_get_byte(table, i);
    }
}

LoadedFont decode_gen(ConstBytes bytes) {
    if (bytes.size() < gen::kBitmaps) return {FontStatus::ShortRead};
    FontSlot font = decode_measures(bytes, bytes.subspan(gen::kSpacing));
    font.bytes_per_row = fil_get_int16(bytes, gen::kBytesPerRow);
    font.bytes_per_glyph = fil_get_int16(bytes, gen::kBytesPerGlyph);
    decode_widths(bytes.subspan(gen::kWidths), font);

    // A last offset of 94 with 14 bytes per glyph gives 1316. A negative size has to be refused
    // before the next comparison, where it would turn into a huge unsigned number.
    const int size = font.last_offset * font.bytes_per_glyph;
    if (size < 0 || size > kMaxFontBytes) return {FontStatus::NoMemory};
    if (bytes.size() < gen::kBitmaps + size) return {FontStatus::ShortBitmap};
    font.bitmaps = copy_of(bytes.subspan(gen::kBitmaps, size));
    return {FontStatus::Ok, std::move(font)};
}

LoadedFont decode_sms(ConstBytes bytes) {
    // Only the bitmaps are scrambled, so the header decodes as in GEN. After a failure there are
    // no bitmaps to unscramble, and the status passes through.
    LoadedFont loaded = decode_gen(bytes);
    loaded.font.first += kCharacterBias;
    loaded.font.bitmaps = unscrambled(loaded.font.bitmaps);
    return loaded;
}

void decode_packed_glyphs(ConstBytes bytes, FontSlot& font) {
    using enum set::Table;
    for (int glyph = 0; glyph < set::kGlyphs; ++glyph) {
        // Where this glyph's word lies in a table: for glyph 2 in Width, 59 + 2 * (2 * 95 + 2) =
        // 443.
        const auto at = [&](set::Table table) {
            return set::kTables + sizeof(std::int16_t) * (static_cast<int>(table) * set::kGlyphs + glyph);
        };
        font.widths[glyph] = fil_get_byte(bytes, at(Advance));
        // Offsets are stored in units of 16 bytes, so a stored 3 means byte 48.
        font.packed.push_back({.offset = fil_get_word(bytes, at(Offset)) * set::kOffsetUnit,
                               .width = fil_get_byte(bytes, at(Width)),
                               .height = fil_get_byte(bytes, at(Height)),
                               .left = fil_get_int16(bytes, at(Left)),
                               .top = fil_get_int16(bytes, at(Top))});
    }
}

LoadedFont decode_set(ConstBytes bytes) {
    if (bytes.size() < set::kBitmaps) return {FontStatus::ShortRead};
    FontSlot font = decode_measures(bytes.subspan(set::kMeasures), bytes.subspan(set::kSpacing));
    --font.ascent;
    font.bytes_per_row = fil_get_byte(bytes, set::kBytesPerRow);
    font.bytes_per_glyph = font.height * font.bytes_per_row;

    if (fil_get_byte(bytes, set::kKind) == set::kPackedKind) {
        if (bytes.size() < set::kPackedBitmaps) return {FontStatus::ShortRead};
        decode_packed_glyphs(bytes, font);
        // Here a stored 1 gives 32, the blank; in the other kind it gives 33.
        font.first += kCharacterBias - 1;
        font.bitmaps = copy_of(bytes.subspan(set::kPackedBitmaps));
    } else {
        // The font's widths go by glyph index, so the entries before its first glyph are skipped:
        // a stored first of 1 reads from 250. This needs `first` before the bias is added. Ending
        // at 344 keeps bitmap bytes out of the widths, and a `first` beyond the table leaves it
        // empty.
        decode_widths(bytes.first(set::kBitmaps).subspan(std::min(set::kWidths + font.first, set::kBitmaps)),
                      font);
        font.first += kCharacterBias;
        font.bitmaps = copy_of(bytes.subspan(set::kBitmaps));
    }
    return {FontStatus::Ok, std::move(font)};
}

// The bytes 'U', 3, 0 become three zeros; a byte other than 'U' stands for itself. The limit is
// tested before each step, so the last run may pass it by up to 254 bytes. A run cut short by the
// end of the data ends the result.
std::vector<std::byte> unpacked(ConstBytes packed) {
    std::vector<std::byte> bytes;
    for (std::size_t i = 0; i < packed.size() && bytes.size() < kMaxFontBytes + fy::kBitmaps; ++i) {
        if (packed[i] != fy::kRun) {
            bytes.push_back(packed[i]);
        } else if (i + 2 < packed.size()) {
            bytes.insert(bytes.end(), fil_get_byte(packed, i + 1), packed[i + 2]);
            i += 2;
        } else {
            break;
        }
    }
    return bytes;
}

// An FY file tells neither a glyph's width nor the font's height: its set pixels do.
void measure_glyphs(FontSlot& font) {
    // A glyph is a whole number of rows, so the index alone gives the place: with 2 bytes per row
    // and 32 per glyph, byte 37 is in glyph 1, row 2, column 1. When a glyph has no bytes the
    // bitmaps are empty, and the divisions are not reached.
    for (int i = 0; i < std::ssize(font.bitmaps); ++i) {
        const std::uint8_t bits = fil_get_byte(font.bitmaps, i);
        if (bits == 0) continue;
        font.height = std::max(font.height, i % font.bytes_per_glyph / font.bytes_per_row + 1);
        const int glyph = i / font.bytes_per_glyph;
        // Glyphs beyond the width table still count towards the height.
        if (glyph >= std::ssize(font.widths)) continue;
        // Bit 7 is the leftmost pixel, so the lowest set bit marks the right edge: 0x30 in column
        // 1 gives 2 * 8 - 4 = 12.
        const int right = (i % font.bytes_per_row + 1) * kBitsPerByte - std::countr_zero(bits);
        font.widths[glyph] = std::max(font.widths[glyph], saturate<std::uint8_t>(right));
    }
    font.ascent = font.height - 1;
}

LoadedFont decode_fy(ConstBytes file) {
    const std::vector<std::byte> bytes = unpacked(unscrambled(file));
    if (bytes.size() < fy::kBitmaps) return {FontStatus::ShortRead};
    FontSlot font{.last_offset = fil_get_byte(bytes, fy::kLastOffset),
                  .first = fy::kFirst,
                  .proportional = true,
                  .width = fil_get_byte(bytes, fy::kWidth),
                  .horizontal_gap = fil_get_byte(bytes, fy::kGap)};
    font.blank_width = font.width / 2;
    font.bytes_per_row = gr_bytes_per_row(font.width);
    font.bytes_per_glyph = font.bytes_per_row * fil_get_byte(bytes, fy::kHeightInEights) * kBitsPerByte;

    // A width of 12 takes 2 bytes per row and a stored height of 2 means 16 rows, so 94 glyphs of
    // 32 bytes need 3008.
    const int size = (font.last_offset + 1) * font.bytes_per_glyph;
    if (size > kMaxFontBytes) return {FontStatus::NoMemoryForGlyphs};
    font.bitmaps = copy_of(ConstBytes(bytes).subspan(fy::kBitmaps));
    // Missing glyphs become zeros, and surplus bytes are cut off before they can raise the
    // measured height.
    font.bitmaps.resize(size);
    measure_glyphs(font);
    return {FontStatus::Ok, std::move(font)};
}

// An SMS file is read as its reader goes through it: the header with the width table, and then the bitmaps
// from where they begin. A read that fails there, rather than ending early, failed to get there.
std::optional<FontStatus> read_whole(const platform::File& file, FontFileKind kind,
                                     std::span<std::byte> bytes) {
    const std::size_t header =
        kind == FontFileKind::Sms ? std::min(gen::kBitmaps, bytes.size()) : bytes.size();
    if (file.read_at(0, bytes.first(header)).count < header) return FontStatus::ShortRead;
    const platform::ReadResult rest = file.read_at(static_cast<std::int64_t>(header), bytes.subspan(header));
    if (rest.error != platform::SysError::None) return FontStatus::SeekFailed;
    if (rest.count < bytes.size() - header) return FontStatus::ShortRead;
    return std::nullopt;
}

}  // namespace

LoadedFont gr_read_font_file(std::string_view path) {
    const platform::File file(path, platform::OpenMode::Read);
    // Opening comes before the suffix check, so a file that cannot be opened gives OpenFailed
    // whatever its name ends in.
    if (!file.is_open()) return {FontStatus::OpenFailed};
    const std::string name = txt_upper(path);
    const auto* const suffix =
        std::ranges::find_if(kSuffixes, [&](const Suffix& s) { return name.ends_with(s.text); });
    if (suffix == kSuffixes.end()) return {FontStatus::UnknownSuffix};

    const std::int64_t size = file.size();
    if (size > kMaxFontBytes) {
        return {suffix->kind == FontFileKind::Fy ? FontStatus::NoMemoryForFile : FontStatus::NoMemory};
    }
    std::vector<std::byte> bytes(std::max<std::int64_t>(size, 0));
    if (const std::optional<FontStatus> failed = read_whole(file, suffix->kind, bytes)) return {*failed};
    return gr_decode_font(suffix->kind, bytes);
}

LoadedFont gr_decode_font(FontFileKind kind, ConstBytes bytes) {
    switch (kind) {
    case FontFileKind::Gen: return decode_gen(bytes);
    case FontFileKind::Sms: return decode_sms(bytes);
    case FontFileKind::Set: return decode_set(bytes);
    case FontFileKind::Fy: return decode_fy(bytes);
    }
    return {FontStatus::UnknownSuffix};
}

}  // namespace zqr
