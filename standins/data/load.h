#pragma once

#include <filesystem>

#include "standins/data/csv.h"

namespace zqr::standins {

// Brings a folder of CSV files into the suite's files in the current directory, and leaves settings() as it
// has written them. Everything is checked before anything is written. No problems means success.
Problems dat_load_folder(const std::filesystem::path& folder);

}  // namespace zqr::standins
