/*
 * Keeps a ticker's options in an indexed file whose records can be reached by sort key and by
 * option code. encode_record and opt_decode_list_record convert between the struct and the
 * fixed-width record, while find_by_code and release_code keep the two key orders in step. Storing
 * and deleting run inside all_or_nothing, so that a failing step does not leave one order changed
 * without the other. Callers open a list with opt_open_list and pass it on; opt_load_option_list
 * opens and reads the list itself and returns rows without quotes.
 */
#include "optmodel/option_list.h"

#include <algorithm>
#include <array>

#include "lib/settings/settings.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"
#include "optmodel/expiration.h"

namespace zqr {
namespace {

namespace field {
constexpr int kCode = 1, kMonth = 2, kType = 3, kStrike = 4, kMultiplier = 5, kStatus = 6, kSortKey = 7,
              kListingDate = 8, kSecondDate = 9;
}
// Field n takes the bytes from kBounds[n - 1] up to, but not including, kBounds[n]. The strike,
// field 4, has bytes 12 to 17, which makes kStrikeWidth 6. Stored records are read by these
// positions, so moving a bound would misread existing lists.
constexpr std::array<std::uint16_t, 10> kBounds{0, 5, 8, 12, 18, 22, 23, 30, 38, 46};
constexpr FieldLayout kLayout{.bounds = kBounds, .record_length = 64};
constexpr int kStrikeWidth = kBounds[field::kStrike] - kBounds[field::kStrike - 1];

IdxRecord encode_record(const OptionListRecord& option) {
    IdxRecord record(kLayout);
    record.set_text(field::kCode, option.code);
    record.set_text(field::kMonth, opt_month_name(option.key.month));
    record.set_text(field::kType, opt_type_name(option.key.type));
    // Right-aligned in the field's six places: a strike of 95 is written as 95.00 behind one
    // space.
    record.set_text(field::kStrike, txt_pad_left(txt_format_two_decimals(option.key.strike()), kStrikeWidth));
    record.set_text(field::kMultiplier, std::to_string(option.multiplier));
    record.set_letter(field::kStatus, static_cast<char>(option.status));
    record.set_text(field::kSortKey, opt_sort_key_text(option.key));
    record.set_text(field::kListingDate, option.listing_date);
    record.set_text(field::kSecondDate, option.second_date);
    return record;
}

// Compares the whole record, not just a key, because a key that was cut to its field can lead to a
// different option.
bool is_same(const std::optional<IdxRecord>& found, const IdxRecord& record) {
    return found && std::ranges::equal(found->bytes(), record.bytes());
}

// The record of a code, with its whole sort key.
std::optional<IdxEntry> find_by_code(IndexedFile& list, std::string_view code) {
    const auto record = list.get(code, kByOptionCode);
    // Trimming lets a code shorter than its field match. A record with a different code counts as
    // not found.
    if (!record || txt_trim(record->text(field::kCode)) != code) return std::nullopt;

    // The direct way: the sort key stored in the record leads back to the same record unless the
    // field cut it. Only then is the whole list searched, and the key returned is the entry's full
    // one.
    const std::string key = record->text(field::kSortKey);
    if (is_same(list.get(key, kBySortKey), *record)) return IdxEntry{key, *record};

    // The field has cut the key of a strike from 1000 up.
    for (auto entry = list.first(kBySortKey); entry; entry = list.next()) {
        if (is_same(entry->record, *record)) return entry;
    }
    return std::nullopt;
}

// Takes out the code of the record under a sort key. In a list written elsewhere the code may lead to
// another record, which then keeps it.
bool release_code(IndexedFile& list, std::string_view sort_key) {
    const auto record = list.get(sort_key, kBySortKey);
    if (!record) return true;
    const std::string code = record->text(field::kCode);
    return !is_same(list.get(code, kByOptionCode), *record) || list.remove_key(code, kByOptionCode);
}

}  // namespace

std::string opt_list_name(std::string_view ticker) {
    return prm_data_path(DataDirectory::Option, std::string(ticker) + "OPT");
}

std::optional<IndexedFile> opt_open_list(std::string_view name) {
    return IndexedFile::open(name, kLayout);
}

std::optional<OptionListRecord> opt_decode_list_record(const IdxEntry& entry) {
    const auto key = opt_parse_sort_key(entry.key);
    if (!key) return std::nullopt;
    const IdxRecord& record = entry.record;
    // Any letter but 'I' reads as active, a blank one included.
    const bool is_inactive = record.letter(field::kStatus) == static_cast<char>(OptionStatus::Inactive);
    // A blank multiplier stands for the standard 100.
    const std::string multiplier = txt_trim(record.text(field::kMultiplier));
    return OptionListRecord{.code = txt_trim(record.text(field::kCode)),
                            .key = *key,
                            .multiplier = multiplier.empty() ? kStandardMultiplier
                                                             : saturate<std::int16_t>(txt_to_int(multiplier)),
                            .status = is_inactive ? OptionStatus::Inactive : OptionStatus::Active,
                            .listing_date = record.text(field::kListingDate),
                            .second_date = record.text(field::kSecondDate)};
}

std::optional<std::vector<OptionListRecord>> opt_read_list_records(IndexedFile& list) {
    std::vector<OptionListRecord> options;
    for (auto entry = list.first(kBySortKey); entry; entry = list.next()) {
        // An entry whose key cannot be parsed is left out and does not make the reading fail.
        if (auto option = opt_decode_list_record(*entry)) options.push_back(std::move(*option));
    }
    // The loop stops in the same way at the end of the list and on a read error, so the error has
    // to be asked for afterwards.
    if (list.failed()) return std::nullopt;
    return options;
}

std::optional<OptionListRecord> opt_find_option(IndexedFile& list, std::string_view code) {
    const auto entry = find_by_code(list, code);
    return entry ? opt_decode_list_record(*entry) : std::nullopt;
}

bool opt_store_option(IndexedFile& list, const OptionListRecord& option) {
    const std::string key = opt_sort_key_text(option.key);
    const IdxRecord record = encode_record(option);
    return list.all_or_nothing([&] {
        const auto namesake = find_by_code(list, option.code);
        // The option keeps its place, and its code already leads there: replacing the record is
        // enough.
        if (namesake && namesake->key == key) return list.store(key, record);
        // The code is moving to another sort key, so its record under the old one has to go, or
        // the code would appear twice.
        if (namesake && !list.remove(namesake->key)) return false;
        // The order matters. release_code reads the old code from the record now under the sort
        // key, so it has to run before store replaces that record. The new code key is added last,
        // when its record is in place.
        return list.remove_key(option.code, kByOptionCode) && release_code(list, key) &&
               list.store(key, record) && list.add_key(key, kByOptionCode, record);
    });
}

bool opt_delete_option(IndexedFile& list, const OptionListRecord& option) {
    const std::string key = opt_sort_key_text(option.key);
    // The code is released first, because it is read from the record that remove takes out. The
    // option's sort key alone decides what is deleted; its code field is not looked at.
    return list.all_or_nothing([&] { return release_code(list, key) && list.remove(key); });
}

std::optional<OptionPriceTable> opt_load_option_list(std::string_view ticker) {
    auto list = opt_open_list(opt_list_name(ticker));
    const auto options = list ? opt_read_list_records(*list) : std::nullopt;
    if (!options) return std::nullopt;

    OptionPriceTable table;
    for (const OptionListRecord& option : *options) {
        // Options come in sort key order, so a longer list loses those at its end.
        if (std::ssize(table) == kMaxTableRows) break;
        table.push_back({.code = option.code, .key = option.key});
    }
    return table;
}

}  // namespace zqr
