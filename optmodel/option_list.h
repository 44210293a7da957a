#pragma once

// A ticker's option list: the indexed file TICKEROPT, with a record for each option the user follows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/indexed/indexed_file.h"
#include "optmodel/option_table.h"

namespace zqr {

// The list's key orders.
inline constexpr int kBySortKey = 0;
inline constexpr int kByOptionCode = 1;

enum class OptionStatus : char { Active = 'A', Inactive = 'I' };

struct OptionListRecord {
    std::string code;
    OptionSortKey key;  // the record's month, type and strike texts are written from it
    std::int16_t multiplier = kStandardMultiplier;
    OptionStatus status = OptionStatus::Active;
    std::string listing_date;  // month/day/year: the day from which the option's prices start
    std::string second_date;
};

// The list's name, for the functions that take an indexed file's name.
std::string opt_list_name(std::string_view ticker);

// Opens a list by that name. A missing list is created empty.
std::optional<IndexedFile> opt_open_list(std::string_view name);

// An entry of the order kBySortKey: only its key holds every digit of a strike from 1000 up.
// Nothing for one that names no month.
std::optional<OptionListRecord> opt_decode_list_record(const IdxEntry& entry);

// Every option, in the order of the sort keys. Nothing after the file error window.
std::optional<std::vector<OptionListRecord>> opt_read_list_records(IndexedFile& list);

std::optional<OptionListRecord> opt_find_option(IndexedFile& list, std::string_view code);

// Stores an option under both its keys, as one change. The list then has one record under the code and one
// under the sort key: this one.
[[nodiscard]] bool opt_store_option(IndexedFile& list, const OptionListRecord& option);

// Takes an option out under both its keys, as one change.
[[nodiscard]] bool opt_delete_option(IndexedFile& list, const OptionListRecord& option);

// A ticker's options by month, type and strike, without prices. Nothing when the list cannot be opened.
std::optional<OptionPriceTable> opt_load_option_list(std::string_view ticker);

}  // namespace zqr
