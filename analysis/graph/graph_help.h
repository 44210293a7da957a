#pragma once

// Help over the graphics screen. Its messages have no title line and no frame.

#include <span>
#include <string_view>

#include "analysis/graph/graph_screen.h"
#include "lib/help/help_id.h"

namespace zqr::analysis {

enum class GraphHelpMode {
    HighPrompt,    // a short prompt bar, a little above the foot of the screen
    LeftByF1,      // a short bar on the last row; F1 leaves the message standing and the screen saved
    AlreadySaved,  // the same bar; takes over from the one before
    Wide,          // a bar across the whole screen
};

inline constexpr std::string_view kHelpPagingPrompt =
    "Press PgDn or PgUp for next screen, or ESCape to quit.";

// Shows the messages of a list in turn, with PgDn and PgUp, until Esc puts the graph back. Those that the
// help file lacks are passed over. True when F1 ended it.
bool pgr_show_help(GraphScreen& screen, std::span<const HelpId> list,
                   GraphHelpMode mode = GraphHelpMode::Wide,
                   std::string_view paging_prompt = kHelpPagingPrompt);

}  // namespace zqr::analysis
