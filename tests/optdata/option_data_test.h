#pragma once

#include "lib/help/help.h"
#include "lib/settings/settings.h"
#include "optdata/help.h"
#include "optdata/program.h"
#include "tests/support/market_fixture.h"
#include "tests/support/suite_test.h"

namespace zqr::test {

// The option data program's screens, with its help file open.
class OptionDataTest : public SuiteTest {
protected:
    // A script step: some cells show a text.
    static std::function<void()> shows_at(int row, int col, std::string text) {
        return [row, col, text = std::move(text)] {
            EXPECT_EQ(screen_at(row, col, static_cast<int>(text.size())), text) << screen_text();
        };
    }

private:
    HelpFile help_{optdata::kHelpFile};
};

}  // namespace zqr::test
