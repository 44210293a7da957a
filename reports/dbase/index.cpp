/*
 * Builds an index file for a database table: one key is computed per record, the keys are sorted,
 * and the encoded pages are written in one piece. An index is made by create, which opens the file
 * but puts nothing in it, then filled by rebuild and finished by close. A failed rebuild deletes
 * the file.
 */
#include "reports/dbase/index.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "reports/db_error.h"

namespace zqr::reports {
namespace {

// Compares as unsigned bytes over the length of the first key, so both keys must be equally long.
int compare_keys(const IndexEntry& a, const IndexEntry& b) {
    return std::memcmp(a.key.data(), b.key.data(), a.key.size());
}

// The keys lie end to end in record order, which spares an allocation for each.
std::vector<IndexEntry> sorted_entries(ConstBytes keys, std::size_t key_length, Unique unique) {
    std::vector<IndexEntry> entries(keys.size() / key_length);
    // The entries only point into keys, which must outlive them. The key length must not be zero.
    // Record numbers count from 1.
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        entries[i] = {.key = keys.subspan(i * key_length, key_length), .record = i + 1};
    }
    // Stable, so equal keys stay in record order and the unique pass keeps the earliest record.
    // Keys B, A, B give A2, B1, B3, and then A2, B1.
    std::ranges::stable_sort(entries, [](const auto& a, const auto& b) { return compare_keys(a, b) < 0; });
    if (unique == Unique::Yes) {
        const auto same_key = [](const auto& a, const auto& b) { return compare_keys(a, b) == 0; };
        entries.erase(std::unique(entries.begin(), entries.end(), same_key), entries.end());
    }
    return entries;
}

}  // namespace

// Keeps a pointer to the table, which must outlive the index and stay in place.
DbIndex::DbIndex(const DbTable& table, std::string path, File file, KeyExpression expression, Unique unique)
    : table_(&table),
      path_(std::move(path)),
      file_(std::move(file)),
      expression_(std::move(expression)),
      unique_(unique) {}

std::optional<DbIndex> DbIndex::create(const DbTable& table, const std::string& path,
                                       std::string_view expression, Unique unique) {
    // Parsed before the file is opened, so a bad expression does not replace an existing file.
    std::optional<KeyExpression> parsed = KeyExpression::parse(expression, table);
    if (!parsed) return std::nullopt;
    File file(path, OpenMode::Replace);
    if (!file.is_open()) {
        rpt_db_error(DbError::Creating, {path});
        return std::nullopt;
    }
    return DbIndex(table, path, std::move(file), std::move(*parsed), unique);
}

bool DbIndex::rebuild() {
    const std::size_t key_length = expression_.key_length();
    std::vector<std::byte> keys;
    keys.reserve(table_->header().record_count * key_length);
    if (!table_->for_each_record([&](ConstBytes record) { expression_.append_key(record, keys); })) {
        fil_delete(path_);
        return false;
    }

    const std::vector<Page> pages =
        db_encode_index({expression_.text(), key_length, unique_}, sorted_entries(keys, key_length, unique_));
    if (file_.write_at(0, std::as_bytes(std::span(pages))) == SysError::None) return true;
    fil_delete(path_);  // first, for the program may end while the window waits
    rpt_db_error(DbError::Writing, {path_});
    return false;
}

bool DbIndex::close() {
    if (file_.close() == SysError::None) return true;
    rpt_db_error(DbError::ClosingIndex, {path_});
    return false;
}

}  // namespace zqr::reports
