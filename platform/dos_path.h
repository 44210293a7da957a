#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zqr::platform {

// A DOS path as a relative path of this system, its names cut to 8.3 and spelled as given.
// Nothing for a path that names no file.
std::optional<std::string> normalise_path(std::string_view dos_path);

// The same with each name that exists spelled as it is on disk.
std::optional<std::string> resolve_path(std::string_view dos_path);

}  // namespace zqr::platform
