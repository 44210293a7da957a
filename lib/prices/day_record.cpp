#include "lib/prices/day_record.h"

#include <algorithm>
#include <array>

namespace zqr {
namespace {

constexpr std::size_t kCountSize = 4;
constexpr std::array kPricesInOrder{&DayRecord::open, &DayRecord::high, &DayRecord::low, &DayRecord::close};

// Every price but an integer is a word of whole units, followed by a count of parts of a unit.
struct Packing {
    std::size_t parts_size;
    int parts_per_unit;
};

constexpr Packing packing_of(PriceType type) {
    switch (type) {
    case PriceType::Fraction: return {.parts_size = 1, .parts_per_unit = kFractionParts};
    case PriceType::TwoDecimals: return {.parts_size = 1, .parts_per_unit = 100};
    case PriceType::FourDecimals: return {.parts_size = kWordSize, .parts_per_unit = 10'000};
    default: return {.parts_size = 0, .parts_per_unit = 1};
    }
}

constexpr std::size_t price_size(PriceType type) {
    return type == PriceType::Integer ? kCountSize : kWordSize + packing_of(type).parts_size;
}

double get_price(const Page& page, std::size_t offset, PriceType type) {
    if (type == PriceType::Integer) return fil_get_int32(page, offset);

    const Packing packing = packing_of(type);
    double parts = 0.0;
    if (packing.parts_size == 1) parts = fil_get_byte(page, offset + kWordSize);
    if (packing.parts_size == kWordSize) parts = fil_get_word(page, offset + kWordSize);
    return fil_get_word(page, offset) + parts / packing.parts_per_unit;
}

void put_price(Page& page, std::size_t offset, PriceType type, double price) {
    if (type == PriceType::Integer) {
        fil_put_int32(page, offset, round_to<std::int32_t>(price));
        return;
    }
    const auto [parts_size, parts_per_unit] = packing_of(type);
    const int most_parts = (kMaxWholePrice + 1) * parts_per_unit - 1;
    const int all_parts = std::clamp(round_to<int>(price * parts_per_unit), 0, most_parts);
    const int parts = all_parts % parts_per_unit;
    fil_put_word(page, offset, all_parts / parts_per_unit);
    if (parts_size == 1) fil_put_byte(page, offset + kWordSize, static_cast<std::uint8_t>(parts));
    if (parts_size == kWordSize) fil_put_word(page, offset + kWordSize, parts);
}

}  // namespace

DayRecordLayout::DayRecordLayout(const TickerHeaderRec& header)
    : first_day_(header.days.first_day),
      storage_type_(header.storage_type),
      has_open_interest_(header.kind == TickerKind::Future || header.kind == TickerKind::Option) {}

std::optional<RecordPlace> DayRecordLayout::place(DayNumber day) const {
    return tkr_record_place(first_day_, day, kFirstPage, size());
}

DayRecord DayRecordLayout::decode(const Page& page, std::size_t offset) const {
    DayRecord record;
    for (const auto price : kPricesInOrder) {
        record.*price = get_price(page, offset, storage_type_);
        offset += price_size(storage_type_);
    }
    record.volume = fil_get_int32(page, offset);
    if (has_open_interest_) record.open_interest = fil_get_int32(page, offset + kCountSize);
    return record;
}

void DayRecordLayout::encode(const DayRecord& record, Page& page, std::size_t offset) const {
    for (const auto price : kPricesInOrder) {
        put_price(page, offset, storage_type_, record.*price);
        offset += price_size(storage_type_);
    }
    fil_put_int32(page, offset, record.volume);
    if (has_open_interest_) fil_put_int32(page, offset + kCountSize, record.open_interest);
}

std::size_t DayRecordLayout::size() const {
    return kPricesInOrder.size() * price_size(storage_type_) + (has_open_interest_ ? 2 : 1) * kCountSize;
}

}  // namespace zqr
