#pragma once

#include <filesystem>

#include "standins/data/csv.h"

namespace zqr::standins {

// Writes a folder of made-up CSV files that end on the last trading day up to a day. The same day gives the
// same files. It writes over no files but those of an earlier sample. No problems means success.
Problems dat_write_sample(const std::filesystem::path& folder, DayNumber last_day);

}  // namespace zqr::standins
