// Opening, closing, deleting and replacing the two files of a name.

#include <array>
#include <string>
#include <vector>

#include "lib/indexed/indexed_file.h"
#include "lib/indexed/storage.h"

namespace zqr {
namespace {

constexpr std::string_view kKeyExtension = ".IDX";
constexpr std::string_view kRecordExtension = ".DAT";

// Where a pair waits while another takes its place.
constexpr std::string_view kOldKeyExtension = ".ID$";
constexpr std::string_view kOldRecordExtension = ".DA$";

std::string path_of(std::string_view name, std::string_view extension) {
    return std::string(name).append(extension);
}

// A missing file is created with one zeroed page, and its path noted.
File idx_open_or_create(const std::string& path, std::vector<std::string>& created) {
    if (fil_exists(path)) return fil_open_checked(path, OpenMode::Update);
    File file = fil_open_checked(path, OpenMode::UpdateOrCreate);
    if (!file.is_open()) return file;
    created.push_back(path);
    if (!fil_write_page(file, 1, Page{})) return {};
    return file;
}

// Whether a record file is more than the zeroed page that it was created with.
bool holds_records(std::string_view path) {
    Page first{};
    return fil_get_file_size(path).value_or(0) > std::ssize(first) ||
           (fil_read_start(path, first) && first != Page{});
}

// The header to write back, stamped. One without the signature is made anew only when no keys and no records
// are at stake: the file would seem empty, and the next change would write over them.
std::optional<IdxHeaderPage> idx_prepare_header(const File& key_file, std::string_view name) {
    IdxHeaderPage header;
    if (!fil_read_at(key_file, 0, header.bytes)) return std::nullopt;
    if (!header.has_signature()) {
        if (key_file.size() > std::ssize(header.bytes) || holds_records(path_of(name, kRecordExtension))) {
            fil_show_open_error(FileErrorKind::Read, path_of(name, kKeyExtension));
            return std::nullopt;
        }
        header = IdxHeaderPage::make_new();
    }
    header.stamp();
    return header;
}

struct Rename {
    std::string from;
    std::string to;
};

bool rename_all_or_none(const std::vector<Rename>& renames) {
    for (std::size_t done = 0; done < renames.size(); ++done) {
        if (fil_rename(renames[done].from, renames[done].to) == SysError::None) continue;
        while (done-- > 0) fil_rename(renames[done].to, renames[done].from);
        fil_show_error_box(FileErrorKind::Write, "FILE WRITE ERROR");
        return false;
    }
    return true;
}

}  // namespace

bool idx_open_files(IdxStorage& storage, std::string_view name) {
    std::vector<std::string> created;
    File key_file = idx_open_or_create(path_of(name, kKeyExtension), created);
    const auto header = key_file.is_open() ? idx_prepare_header(key_file, name) : std::nullopt;
    File record_file = header ? idx_open_or_create(path_of(name, kRecordExtension), created) : File();

    if (!header || !record_file.is_open() || !fil_write_page(key_file, kIdxHeaderPageNumber, header->bytes)) {
        for (const std::string& path : created) fil_delete(path);
        return false;
    }
    storage.attach(std::move(key_file), std::move(record_file));
    return true;
}

bool idx_close_files(IdxStorage& storage) {
    return storage.close();
}

bool idx_exists(std::string_view name) {
    return fil_exists(path_of(name, kKeyExtension));
}

bool idx_delete_files(std::string_view name) {
    return fil_delete_checked(path_of(name, kKeyExtension)) &&
           fil_delete_checked(path_of(name, kRecordExtension));
}

bool idx_replace_files(std::string_view work_name, std::string_view name) {
    const std::array set_aside{Rename{path_of(name, kKeyExtension), path_of(name, kOldKeyExtension)},
                               Rename{path_of(name, kRecordExtension), path_of(name, kOldRecordExtension)}};
    std::vector<Rename> renames;
    for (const Rename& old : set_aside) {
        if (!fil_delete_checked(old.to)) return false;
        if (fil_exists(old.from)) renames.push_back(old);
    }
    for (const std::string_view extension : {kRecordExtension, kKeyExtension}) {
        renames.push_back({path_of(work_name, extension), path_of(name, extension)});
    }
    if (!rename_all_or_none(renames)) return false;
    for (const Rename& old : set_aside) fil_delete(old.to);
    return true;
}

}  // namespace zqr
