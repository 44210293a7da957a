/*
 * Turns two criteria records into fixed byte layouts and back, each kept in a file of its own.
 * Reading takes as many bytes as the file has, and decoding overwrites just those defaults whose
 * bytes are all there. Writing fills a whole record and puts it at the start of the file. Both
 * directions walk the same list of pointers to the numbers, so the order of that list is the file
 * format.
 */
#include "optmodel/criteria_files.h"

#include <string>

#include "lib/files/file_access.h"
#include "lib/numbers/saturate.h"
#include "lib/settings/settings.h"

namespace zqr {
namespace {

constexpr std::size_t kLongSize = 4;

// A letter and then the values, a word each.
namespace margin {
constexpr std::string_view kFileName = "ZQRMARG.DAT";
// One letter and 13 words of two bytes make 1 + 26 = 27.
constexpr std::size_t kExcludeMaintenance = 0, kValues = 1, kSize = 27;
}  // namespace margin

// Each value is two words: its whole part and its ten-thousandths.
namespace selection {
constexpr std::string_view kFileName = "ZQRSCRN.DAT";
// The 12 values of four bytes fill 0 to 47, so the volume starts at 48. Two four-byte numbers and
// two letters follow, which brings the size to 58.
constexpr std::size_t kValues = 0, kVolumeMin = 48, kOpenInterestMin = 52, kBuyCondition = 56,
                      kSellCondition = 57, kSize = 58;
constexpr std::size_t kValueSize = 2 * kWordSize;
constexpr double kFractionsInOne = 10000.0;
}  // namespace selection

std::string path_of(std::string_view name) {
    return prm_data_path(DataDirectory::Option, name);
}

// Dividing once gives the very number that the value's decimal text reads as.
double get_value(ConstBytes bytes, std::size_t offset) {
    const int whole = fil_get_signed_word(bytes, offset);
    const int fraction = fil_get_signed_word(bytes, offset + kWordSize);
    // The sum is a whole number that a double holds exactly, so the division is the one place that
    // rounds. For 999 and 9900 it is 9999900 / 10000 = 999.99; adding 9900 / 10000 to 999 would
    // round twice.
    return (whole * selection::kFractionsInOne + fraction) / selection::kFractionsInOne;
}

void put_value(Bytes bytes, std::size_t offset, double value) {
    const auto whole = saturate<std::int16_t>(value);
    fil_put_word(bytes, offset, whole);
    // The remainder must be rounded, not cut: 99.99 - 99 comes out a hair below 0.99, and cutting
    // would store 9899 instead of 9900.
    fil_put_word(bytes, offset + kWordSize,
                 round_to<std::int16_t>((value - whole) * selection::kFractionsInOne));
}

MarginCriteriaFile decode_margin_criteria(ConstBytes bytes) {
    MarginCriteriaFile criteria;
    if (!bytes.empty()) criteria.exclude_maintenance = fil_get_char(bytes, margin::kExcludeMaintenance);
    std::size_t offset = margin::kValues;
    for (std::int16_t* value : criteria.values()) {
        // A value counts only when both of its bytes were read. With four bytes in the file, the
        // letter and the first value are taken, the odd last byte is ignored and the other values
        // keep their defaults.
        if (offset + kWordSize <= bytes.size()) *value = fil_get_signed_word(bytes, offset);
        offset += kWordSize;
    }
    return criteria;
}

SelectionCriteriaFile decode_selection_criteria(ConstBytes bytes) {
    using namespace selection;
    // Tells whether a field lies wholly within the bytes read; each field is tested by itself
    // before it is touched.
    const auto holds = [&](std::size_t offset, std::size_t size) { return offset + size <= bytes.size(); };
    const auto condition_at = [&](std::size_t offset) { return MoneyCondition{fil_get_char(bytes, offset)}; };

    SelectionCriteriaFile criteria;
    std::size_t offset = kValues;
    for (double* value : criteria.values()) {
        if (holds(offset, kValueSize)) *value = get_value(bytes, offset);
        offset += kValueSize;
    }
    if (holds(kVolumeMin, kLongSize)) criteria.volume_min = fil_get_int32(bytes, kVolumeMin);
    if (holds(kOpenInterestMin, kLongSize)) {
        criteria.open_interest_min = fil_get_int32(bytes, kOpenInterestMin);
    }
    if (holds(kBuyCondition, 1)) criteria.buy_condition = condition_at(kBuyCondition);
    if (holds(kSellCondition, 1)) criteria.sell_condition = condition_at(kSellCondition);
    return criteria;
}

}  // namespace

// Reordering this list would shift the numbers in files already written. The pointers lead into
// this very object, so they last no longer than it does, and a copy needs a call of its own.
std::array<std::int16_t*, MarginCriteriaFile::kValueCount> MarginCriteriaFile::values() {
    return {&credit_rate,
            &debit_rate,
            &short_account_rate,
            &stock_option.initial,
            &stock_option.maintenance,
            &stock_option.minimum,
            &index_option.initial,
            &index_option.maintenance,
            &index_option.minimum,
            &long_stock.initial,
            &long_stock.maintenance,
            &short_stock.initial,
            &short_stock.maintenance};
}

std::optional<MarginCriteriaFile> opt_read_margin_criteria() {
    std::array<std::byte, margin::kSize> bytes{};
    const auto count = fil_read_start(path_of(margin::kFileName), bytes);
    if (!count) return std::nullopt;
    // Only the bytes really read are passed on. The zeros behind them would otherwise pass for
    // stored values and replace the defaults.
    return decode_margin_criteria(ConstBytes(bytes).first(*count));
}

// The record comes by value because values() is not const and could not be called through a const
// reference.
bool opt_write_margin_criteria(MarginCriteriaFile criteria) {
    std::array<std::byte, margin::kSize> bytes{};
    fil_put_char(bytes, margin::kExcludeMaintenance, criteria.exclude_maintenance);
    std::size_t offset = margin::kValues;
    for (const std::int16_t* value : criteria.values()) {
        fil_put_word(bytes, offset, *value);
        offset += kWordSize;
    }
    return fil_write_start(path_of(margin::kFileName), bytes, OldTail::Keep);
}

// Low comes before high in each pair, and the pairs follow the file; the offsets of the volume and
// all later fields rely on there being 12 entries.
std::array<double*, SelectionCriteriaFile::kValueCount> SelectionCriteriaFile::values() {
    return {&short_iv.low, &short_iv.high, &long_iv.low,  &long_iv.high,  &bid.low,     &bid.high,
            &ask.low,      &ask.high,      &short_tv.low, &short_tv.high, &long_tv.low, &long_tv.high};
}

std::optional<SelectionCriteriaFile> opt_read_selection_criteria() {
    std::array<std::byte, selection::kSize> bytes{};
    const auto count = fil_read_start(path_of(selection::kFileName), bytes);
    if (!count) return std::nullopt;
    return decode_selection_criteria(ConstBytes(bytes).first(*count));
}

bool opt_write_selection_criteria(SelectionCriteriaFile criteria) {
    using namespace selection;
    std::array<std::byte, kSize> bytes{};
    std::size_t offset = kValues;
    for (const double* value : criteria.values()) {
        put_value(bytes, offset, *value);
        offset += kValueSize;
    }
    fil_put_int32(bytes, kVolumeMin, criteria.volume_min);
    fil_put_int32(bytes, kOpenInterestMin, criteria.open_interest_min);
    fil_put_char(bytes, kBuyCondition, static_cast<char>(criteria.buy_condition));
    fil_put_char(bytes, kSellCondition, static_cast<char>(criteria.sell_condition));
    return fil_write_start(path_of(kFileName), bytes, OldTail::Keep);
}

// Once the file is gone, reading yields no record at all, which differs from a file full of
// defaults, whose limits would still be applied.
bool opt_remove_selection_criteria() {
    return fil_delete_checked(path_of(selection::kFileName));
}

}  // namespace zqr
