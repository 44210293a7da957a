/*
 * Decodes and encodes the header of a table file. Decoding checks the fixed part first, then walks
 * the descriptors and adds up the field widths, which must agree with the stored record length.
 * Encoding lays the same parts out for a table without records. Both count the deletion mark as
 * the first byte of a record, so field offsets start at 1.
 */
#include "reports/dbase/table_header.h"

#include "lib/numbers/saturate.h"

namespace zqr::reports {
namespace {

namespace fixed_part {
constexpr std::size_t kVersion = 0, kYear = 1, kMonth = 2, kDay = 3, kRecordCount = 4, kHeaderLength = 8;
constexpr std::size_t kRecordLength = 10, kSize = 32;
}  // namespace fixed_part

namespace descriptor {
constexpr std::size_t kName = 0, kNameWidth = 11, kType = 11, kWidth = 16, kDecimals = 17, kSize = 32;
}

// Either version is accepted when reading, but new tables get the plain one.
constexpr std::uint8_t kPlainVersion = 0x03, kMemoVersion = 0x83;
constexpr char kEndOfFields = '\x0D', kEndOfFile = '\x1A';
constexpr std::size_t kDeletionMarkWidth = 1;
constexpr int kBaseYear = 1900;

// Nothing unless the fields end in their mark and fill the record exactly.
std::optional<std::vector<DbField>> decode_fields(ConstBytes rest, std::size_t record_length) {
    std::vector<DbField> fields;
    std::size_t offset = kDeletionMarkWidth;
    // Going on only while more than a descriptor is left keeps at least one byte in rest, so the
    // end mark can be looked at after the loop without a check of the size.
    while (rest.size() > descriptor::kSize && fil_get_char(rest, 0) != kEndOfFields) {
        const std::size_t width = fil_get_byte(rest, descriptor::kWidth);
        // A field without width would add nothing to the offset, so the sum below could not show
        // it up.
        if (width == 0) return std::nullopt;
        // The type is taken as it stands, even a letter that DbFieldType does not name. Code that
        // needs a certain type has to compare it.
        fields.push_back({.name = fil_get_text(rest, descriptor::kName, descriptor::kNameWidth),
                          .type = DbFieldType{fil_get_char(rest, descriptor::kType)},
                          .offset = offset,
                          .width = width});
        offset += width;
        rest = rest.subspan(descriptor::kSize);
    }
    // Fields of 5, 20, 20, 12 and 12 bytes end at 1 + 69 = 70, so the header must give 70 as the
    // record length.
    if (fields.empty() || fil_get_char(rest, 0) != kEndOfFields || offset != record_length) {
        return std::nullopt;
    }
    return fields;
}

void encode_field(const DbFieldDesc& field, Bytes bytes) {
    fil_put_padded_text(bytes, descriptor::kName, descriptor::kNameWidth, field.name);
    fil_put_char(bytes, descriptor::kType, static_cast<char>(field.type));
    fil_put_byte(bytes, descriptor::kWidth, field.width);
    fil_put_byte(bytes, descriptor::kDecimals, field.decimals);
}

void encode_last_update(DayNumber day, Bytes bytes) {
    const CalendarDate date = day_to_date(day);
    // The year is a count from 1900, not its last two digits: 2003 is stored as 103.
    fil_put_byte(bytes, fixed_part::kYear, saturate<std::uint8_t>(date.year - kBaseYear));
    fil_put_byte(bytes, fixed_part::kMonth, saturate<std::uint8_t>(date.month));
    fil_put_byte(bytes, fixed_part::kDay, saturate<std::uint8_t>(date.day));
}

}  // namespace

std::optional<TableHeader> db_decode_table_header(ConstBytes start) {
    if (start.size() < fixed_part::kSize) return std::nullopt;
    const std::uint8_t version = fil_get_byte(start, fixed_part::kVersion);
    if (version != kPlainVersion && version != kMemoVersion) return std::nullopt;

    const std::size_t length = fil_get_word(start, fixed_part::kHeaderLength);
    // The length must leave a byte or more behind the fixed part, for the end mark, and must not
    // reach past the bytes at hand.
    if (length <= fixed_part::kSize || length > start.size()) return std::nullopt;

    const std::size_t record_length = fil_get_word(start, fixed_part::kRecordLength);
    auto fields = decode_fields(start.first(length).subspan(fixed_part::kSize), record_length);
    if (!fields) return std::nullopt;
    return TableHeader{
        .record_count = static_cast<std::uint32_t>(fil_get_int32(start, fixed_part::kRecordCount)),
        .length = length,
        .record_length = record_length,
        .fields = std::move(*fields)};
}

std::vector<std::byte> db_encode_empty_table(std::span<const DbFieldDesc> fields, DayNumber last_update) {
    // Five fields give 32 + 5 * 32 + 1 = 193, and the file has 194 bytes with its end mark.
    const std::size_t length = fixed_part::kSize + fields.size() * descriptor::kSize + sizeof kEndOfFields;
    // The bytes start as zeros, which is how the record count comes to be 0 without being written.
    std::vector<std::byte> bytes(length + sizeof kEndOfFile);

    Bytes rest = Bytes(bytes).subspan(fixed_part::kSize);
    int record_length = kDeletionMarkWidth;
    for (const DbFieldDesc& field : fields) {
        encode_field(field, rest);
        record_length += field.width;
        rest = rest.subspan(descriptor::kSize);
    }
    fil_put_char(rest, 0, kEndOfFields);
    // Stands at the offset where the first record would start.
    fil_put_char(bytes, length, kEndOfFile);

    fil_put_byte(bytes, fixed_part::kVersion, kPlainVersion);
    encode_last_update(last_update, bytes);
    fil_put_word(bytes, fixed_part::kHeaderLength, static_cast<int>(length));
    fil_put_word(bytes, fixed_part::kRecordLength, record_length);
    return bytes;
}

}  // namespace zqr::reports
