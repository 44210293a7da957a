/*
 * Copies the graphics screen aside and puts it back, using a second page of adapter memory where
 * the mode has one and a temporary file in the CGA mode. Saving and restoring each look up the
 * mode, so both must run in the same mode to find the same place.
 */
#include "analysis/graph/saved_graphics.h"

#include <optional>
#include <utility>
#include <vector>

#include "graphics/modes.h"
#include "graphics/video_memory.h"

namespace zqr::analysis {
namespace {

constexpr std::string_view kTemporaryFile = "ZQRGRAPH.TMP";

std::optional<int> spare_page_offset() {
    constexpr int kSmallPage = 0x4000, kLargePage = 0x8000;
    switch (gr_current_mode()) {
    case video_mode::kEga640x200: return kSmallPage;
    case video_mode::kEgaMono:
    case video_mode::kEga640x350:
    case video_mode::kHercules: return kLargePage;
    default: return std::nullopt;
    }
}

// The file loses its name at once, so that nothing is left behind however the program ends.
bool save_to_file(File& file) {
    file = File(kTemporaryFile, OpenMode::Replace);
    if (!file.is_open()) return false;
    fil_delete(kTemporaryFile);
    std::vector<std::byte> page(gr_page_size());
    gr_read_video_memory(0, 0, page);
    return file.write_at(0, page) == SysError::None;
}

bool restore_from_file(const File& file) {
    std::vector<std::byte> page(gr_page_size());
    // A short read fails before anything is written to the screen, which then stays as it was.
    if (file.read_at(0, page).count != page.size()) return false;
    gr_write_video_memory(0, 0, page);
    return true;
}

}  // namespace

bool pgr_save_graphics_screen(SavedGraphics& copy) {
    const std::optional<int> spare = spare_page_offset();
    if (spare) gr_copy_video_memory(0, *spare, gr_page_size());
    // The file is tried only when there is no spare page, and only in the CGA mode.
    copy.saved = spare || (gr_current_mode() == video_mode::kCga640 && save_to_file(copy.file));
    return copy.saved;
}

bool pgr_restore_graphics_screen(SavedGraphics& copy) {
    // Emptied before the outcome is known, so a second restore returns false even if this one
    // failed.
    const SavedGraphics used = std::exchange(copy, {});
    if (!used.saved) return false;
    const std::optional<int> spare = spare_page_offset();
    if (!spare) return restore_from_file(used.file);
    gr_copy_video_memory(*spare, 0, gr_page_size());
    return true;
}

}  // namespace zqr::analysis
