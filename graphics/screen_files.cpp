/*
 * Copies video memory to a file and back, with the size and the number of planes looked up by
 * video mode. Saving and loading both begin with current_shape, which turns down an unlisted mode
 * or a text page out of range before the file is opened. The content passes through one buffer as
 * large as the file, which plane_of cuts into planes. Plane 0 goes through the text screen calls,
 * at the page's offset, and further planes through the video memory calls.
 */
#include "graphics/screen_files.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "graphics/modes.h"
#include "graphics/video_memory.h"
#include "platform/files.h"

namespace zqr {
namespace {

using platform::File;
using platform::OpenMode;
using platform::SysError;

constexpr int kBlockSize = 1024;

// The shape of the file in one video mode.
struct ScreenImageFile {
    int mode = 0;
    int blocks = 0;  // in each plane
    int planes = 1;
    int text_pages = 0;

    int plane_size() const { return blocks * kBlockSize; }
    std::size_t file_size() const { return static_cast<std::size_t>(plane_size()) * planes; }
    // In mode 3, page 2 starts at 2 * 4096 = 8192. A mode without text pages ignores the page and
    // starts at 0.
    int offset(int page) const { return text_pages > 0 ? page * plane_size() : 0; }
};

// clang-format off
constexpr auto kShapes = std::to_array<ScreenImageFile>({
    {.mode = 1, .blocks = 2, .text_pages = 8},
    {.mode = 2, .blocks = 4, .text_pages = 4},
    {.mode = 3, .blocks = 4, .text_pages = 4},
    {4, 16}, {5, 16}, {6, 16}, {7, 4}, {17, 38}, {19, 64}, {20, 32}, {64, 32}, {65, 64}, {66, 64},
    {13,  8, kEgaPlanes}, { 14, 16, kEgaPlanes}, { 15, 28, kEgaPlanes}, { 16, 28, kEgaPlanes},
    {18, 38, kEgaPlanes}, { 40, 38, kEgaPlanes}, { 80, 38, kEgaPlanes}, { 41, 60, kEgaPlanes},
    {83, 60, kEgaPlanes}, { 84, 60, kEgaPlanes}, { 88, 60, kEgaPlanes}, { 98, 60, kEgaPlanes},
    {99, 60, kEgaPlanes}, {106, 60, kEgaPlanes}, {121, 60, kEgaPlanes},
});
// clang-format on

std::optional<ScreenImageFile> current_shape(int page) {
    // The remainder takes the keep-memory part off the mode number, so that a mode set with it
    // finds the same entry.
    const auto* const shape =
        std::ranges::find(kShapes, gr_current_mode() % video_mode::kKeepMemory, &ScreenImageFile::mode);
    if (shape == kShapes.end()) return std::nullopt;
    if (shape->text_pages > 0 && (page < 0 || page >= shape->text_pages)) return std::nullopt;
    return *shape;
}

// A view into the buffer, not a copy: what is read into it lands in the file's content. With 28
// blocks, plane 2 begins at byte 2 * 28672 = 57344.
Bytes plane_of(Bytes content, const ScreenImageFile& shape, int plane) {
    return content.subspan(plane * shape.plane_size(), shape.plane_size());
}

ScreenFileResult result_of(SysError error) {
    if (error == SysError::None) return {};
    return {error == SysError::DiskFull ? ScreenFileStatus::ShortTransfer : ScreenFileStatus::SystemError,
            error};
}

}  // namespace

ScreenFileResult gr_save_screen_file(std::string_view path, int page) {
    const std::optional<ScreenImageFile> shape = current_shape(page);
    if (!shape) return {ScreenFileStatus::BadPage};
    File file(path, OpenMode::Replace);
    if (!file.is_open()) return {ScreenFileStatus::SystemError, file.open_error()};

    std::vector<std::byte> content(shape->file_size());
    gr_text_screen_get(shape->offset(page), plane_of(content, *shape, 0));
    for (int plane = 1; plane < shape->planes; ++plane) {
        gr_read_video_memory(plane, 0, plane_of(content, *shape, plane));
    }
    const SysError error = file.write_at(0, content);
    // Closing can fail too, and then the save has failed. Its error counts only when the write
    // itself went well.
    return result_of(error != SysError::None ? error : file.close());
}

ScreenFileResult gr_load_screen_file(std::string_view path, int page) {
    const std::optional<ScreenImageFile> shape = current_shape(page);
    if (!shape) return {ScreenFileStatus::BadPage};
    const File file(path, OpenMode::Read);
    if (!file.is_open()) return {ScreenFileStatus::SystemError, file.open_error()};

    std::vector<std::byte> content(shape->file_size());
    const platform::ReadResult read = file.read_at(0, content);
    if (read.error != SysError::None) return result_of(read.error);
    // Checked before the first plane is put on the screen. A longer file passes, and its surplus
    // is not read.
    if (read.count < content.size()) return {ScreenFileStatus::ShortTransfer};
    gr_text_screen_put(shape->offset(page), plane_of(content, *shape, 0));
    for (int plane = 1; plane < shape->planes; ++plane) {
        gr_write_video_memory(plane, 0, plane_of(content, *shape, plane));
    }
    return {};
}

}  // namespace zqr
