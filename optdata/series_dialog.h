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
// chooses no month or gives up. A list that holds options is added to unless the user says otherwise.
std::optional<SeriesChoice> opt_ask_series(std::string_view ticker, bool list_holds_options);

}  // namespace zqr::optdata
