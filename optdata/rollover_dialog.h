#pragma once

// The rollover on the option list screen.

#include <optional>
#include <string_view>

#include "lib/indexed/indexed_file.h"

namespace zqr::optdata {

struct Rollover {
    int shift = 0;  // in months
    bool all_lists = false;
};

// Looks for expired options in a ticker's list and asks what is to become of them. Nothing when there are
// none, or when they are to stay.
std::optional<Rollover> opt_check_rollover(std::string_view ticker, IndexedFile& list);

// Rolls the ticker's list, or all lists until Esc is pressed, and tells how many expired options have stayed
// because other options have their new codes. None of the lists may be open.
void opt_run_rollover(std::string_view ticker, const Rollover& rollover);

}  // namespace zqr::optdata
