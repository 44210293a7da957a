/*
 * Opens a table file, checks its header against the file's size, and then reads its records in
 * large blocks. A DbTable exists only after those checks, and for_each_record relies on them for
 * its divisions and offsets.
 */
#include "reports/dbase/table.h"

#include <algorithm>
#include <utility>

#include "reports/db_error.h"

namespace zqr::reports {
namespace {

// Holds at least one record, whose length is a 16-bit word.
constexpr std::size_t kReadBufferSize = 0x10000;

// With the full record count it gives the end of the last record, which read_header compares with
// the file's size.
std::int64_t record_offset(const TableHeader& header, std::size_t records_before) {
    return static_cast<std::int64_t>(header.length + records_before * header.record_length);
}

std::optional<TableHeader> read_header(const File& file, std::string_view path) {
    std::vector<std::byte> start(kMaxTableHeaderLength);
    const auto [count, error] = file.read_at(0, start);
    if (error != SysError::None) {
        rpt_db_error(DbError::Reading, {path});
        return std::nullopt;
    }
    // Most files are shorter than the longest header, so only the bytes that were read are
    // decoded.
    std::optional<TableHeader> header = db_decode_table_header(ConstBytes(start).first(count));
    if (!header) {
        rpt_db_error(DbError::NotADatabase, {path});
        return std::nullopt;
    }
    // Bytes behind the last record are accepted, such as an end-of-file mark.
    if (file.size() < record_offset(*header, header->record_count)) {
        rpt_db_error(DbError::Reading, {path, "The file ends before its last record."});
        return std::nullopt;
    }
    return header;
}

}  // namespace

DbTable::DbTable(std::string path, File file, TableHeader header)
    : path_(std::move(path)), file_(std::move(file)), header_(std::move(header)) {}

std::optional<DbTable> DbTable::open(const std::string& path) {
    File file(path, OpenMode::Read);
    if (!file.is_open()) {
        if (file.open_error() != SysError::NotFound) rpt_db_error(DbError::Opening, {path});
        return std::nullopt;
    }
    std::optional<TableHeader> header = read_header(file, path);
    if (!header) return std::nullopt;
    return DbTable(path, std::move(file), std::move(*header));
}

// The bytes given to visit lie in a buffer that the next read overwrites and that is gone on
// return, so a visitor must copy what it keeps. After a failure it may already have seen the
// earlier records.
bool DbTable::for_each_record(const std::function<void(ConstBytes)>& visit) const {
    const std::size_t length = header_.record_length;
    // Records of 119 bytes go 550 to a read, 65450 bytes. The length is not 0, since a decoded
    // header has at least one field and the deletion mark.
    const std::size_t records_per_read = kReadBufferSize / length;
    std::vector<std::byte> buffer(kReadBufferSize);
    for (std::size_t done = 0; done < header_.record_count; done += records_per_read) {
        const std::size_t count = std::min(records_per_read, header_.record_count - done);
        const Bytes records = Bytes(buffer).first(count * length);
        // A short read counts as a failure too, as when the file has shrunk since it was opened.
        if (file_.read_at(record_offset(header_, done), records).count != records.size()) {
            rpt_db_error(DbError::Reading, {path_});
            return false;
        }
        for (std::size_t i = 0; i < count; ++i) visit(records.subspan(i * length, length));
    }
    return true;
}

bool DbTable::close() {
    if (file_.close() == SysError::None) return true;
    rpt_db_error(DbError::Closing, {path_});
    return false;
}

}  // namespace zqr::reports
