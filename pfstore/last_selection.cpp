#include "pfstore/last_selection.h"

#include <array>
#include <tuple>

#include "lib/files/file_access.h"
#include "lib/settings/settings.h"

namespace zqr {
namespace {

// The file begins with the text and a NUL. What an older, longer text left behind that stays.
constexpr std::size_t kMaxLength = 10;

std::string path_of(LastSelectionFile which) {
    return prm_data_path(DataDirectory::Option,
                         which == LastSelectionFile::Account ? "PFTPOS.DAT" : "TICPOS.DAT");
}

}  // namespace

void pm_save_last_selection(LastSelectionFile which, std::string_view text) {
    File file(path_of(which), OpenMode::UpdateOrCreate);
    if (file.is_open()) std::ignore = file.write_at(0, fil_bytes_of(std::string(text) + '\0'));
}

std::string pm_read_last_selection(LastSelectionFile which) {
    std::array<std::byte, kMaxLength> bytes{};
    if (!fil_read_start(path_of(which), bytes)) return {};
    return fil_get_text(bytes, 0, bytes.size());
}

}  // namespace zqr
