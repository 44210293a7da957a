#pragma once

#include <optional>
#include <string_view>

#include "optdata/series.h"

namespace zqr::optdata {

struct SeriesChoice {
    SeriesRequest request;
    bool add_to_list = false;  // or replace it
};

// Asks on the option list screen for the months of a series and then for its strikes. Nothing when the user
// chooses no month or gives up.
std::optional<SeriesChoice> opt_ask_series(std::string_view ticker);

}  // namespace zqr::optdata
