/*
 * Maps DOS paths to paths below the current directory. split_path() drops the drive, splits at
 * either slash and cuts each name to 8.3, and normalise_path() joins the results. resolve_path()
 * goes on to match the names with those on disk, ignoring case, when the path does not exist as
 * spelled.
 */
#include "platform/dos_path.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace zqr::platform {
namespace {

constexpr std::size_t kBaseLength = 8;
constexpr std::size_t kExtensionLength = 3;

bool is_refused(char c) {
    constexpr std::string_view kRefused = "\"*:<>?|";
    // Without the cast, characters from 80h up would be negative where char is signed, and be
    // refused as control characters.
    return static_cast<unsigned char>(c) < ' ' || kRefused.find(c) != std::string_view::npos;
}

// DOS pads both parts of a name with blanks, so trailing ones mean nothing.
std::string cut(std::string_view part, std::size_t length) {
    part = part.substr(0, length);
    // For a part that is empty or all blanks the search gives npos, and npos + 1 wraps to 0, so
    // the result is empty.
    return std::string(part.substr(0, part.find_last_not_of(' ') + 1));
}

std::optional<std::string> short_name(std::string_view name) {
    // LONGFILENAME.TEXT becomes LONGFILE.TEX, and a name ending in its point loses it. One with
    // nothing before the point is refused.
    if (std::ranges::any_of(name, is_refused) || std::ranges::count(name, '.') > 1) return std::nullopt;
    const std::size_t point = name.find('.');
    const std::string base = cut(name.substr(0, point), kBaseLength);
    if (base.empty()) return std::nullopt;
    if (point == std::string_view::npos) return base;
    const std::string extension = cut(name.substr(point + 1), kExtensionLength);
    return extension.empty() ? base : base + '.' + extension;
}

// The names from the root down. None for the root itself, nor for a path that is refused.
std::vector<std::string> split_path(std::string_view path) {
    const bool has_drive = path.size() >= 2 && path[1] == ':';
    if (has_drive) path.remove_prefix(2);

    std::vector<std::string> names;
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find_first_of("\\/"));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name.empty() || name == ".") continue;
        // A\..\B gives B. With no name left to take back, .. goes on to short_name(), which
        // refuses its two points and so the whole path.
        if (name == ".." && !names.empty()) {
            names.pop_back();
            continue;
        }
        std::optional<std::string> cut_name = short_name(name);
        if (!cut_name) return {};
        names.push_back(std::move(*cut_name));
    }
    return names;
}

bool exists(const std::string& path) {
    struct stat status {};
    // lstat() also counts a symbolic link whose target is missing.
    return ::lstat(path.c_str(), &status) == 0;
}

std::string spelling_on_disk(const std::string& directory, const std::string& name) {
    if (exists(directory + name)) return name;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(directory.c_str()), ::closedir);
    if (!listing) return name;
    while (const dirent* entry = ::readdir(listing.get())) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) return entry->d_name;
    }
    // A name not found stays as given, so a new file can still be created under it.
    return name;
}

}  // namespace

std::optional<std::string> normalise_path(std::string_view dos_path) {
    const std::vector<std::string> names = split_path(dos_path);
    if (names.empty()) return std::nullopt;
    std::string path = ".";
    for (const std::string& name : names) path += '/' + name;
    return path;
}

std::optional<std::string> resolve_path(std::string_view dos_path) {
    std::optional<std::string> as_spelled = normalise_path(dos_path);
    if (!as_spelled || exists(*as_spelled)) return as_spelled;
    std::string path = ".";
    for (const std::string& name : split_path(dos_path)) {
        path += '/';
        // The path must already end in a slash here, and holds the earlier names as respelled, so
        // each lookup is in the real directory.
        path += spelling_on_disk(path, name);
    }
    return path;
}

}  // namespace zqr::platform
