#pragma once

// What the programs remember for each other, to offer it at their prompts.

#include <string>
#include <string_view>

namespace zqr {

enum class LastSelectionFile {
    Account,  // PFTPOS.DAT
    Ticker,   // TICPOS.DAT
};

// A failure only costs the user some typing, and is not reported.
void pm_save_last_selection(LastSelectionFile which, std::string_view text);

// Empty when nothing is remembered.
std::string pm_read_last_selection(LastSelectionFile which);

}  // namespace zqr
