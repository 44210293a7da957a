/*
 * Runs the stock information box on scripted keys and checks the contract size, the shares held
 * and the write ratio it stores, and that accepting them empties the position and puts the earlier
 * screen back.
 */
#include "analysis/screens/stock_info.h"

#include "tests/analysis/screen_fixture.h"

namespace zqr::test {
namespace {

using namespace analysis;
using StockInfo = AnalysisScreenTest;

TEST_F(StockInfo, TakesTheValuesEmptiesThePositionAndRestoresTheScreen) {
    const std::string before = screen_text();
    state.position.leg_count = 1;
    // The ratio is typed as two bare digits: 32 stands for 3/2.
    console.then(shows(" XYZ Stock Information ")).type("50\r99999\r300\r32").press(Key::Esc);
    ana_edit_stock_info(state);

    EXPECT_EQ(state.units_per_contract, 50);
    EXPECT_EQ(state.options.back().multiplier, 50);
    EXPECT_EQ(state.held_long_shares, 99999.0);
    EXPECT_EQ(state.held_short_shares, 300.0);
    EXPECT_EQ(state.write_ratio_numerator, 3);
    EXPECT_EQ(state.write_ratio_denominator, 2);
    EXPECT_EQ(state.position.leg_count, 0);
    EXPECT_EQ(screen_text(), before);
}

TEST_F(StockInfo, EqualTermsBecomeOneToOne) {
    // Three Enters pass over the first fields; 22 is 2/2 and becomes 1/1 once the help has been
    // shown.
    console.type("\r\r\r22")
        .then(shows_help(Help::RatioReduced))
        .press(Key::Esc)
        .then(shows("1/1"))
        .press(Key::Esc);
    ana_edit_stock_info(state);
    EXPECT_EQ(state.write_ratio_numerator, 1);
    EXPECT_EQ(state.write_ratio_denominator, 1);
}

TEST_F(StockInfo, AnEmptiedContractSizeIsKept) {
    console.press(Key::CtrlD).press(Key::Esc);
    ana_edit_stock_info(state);
    EXPECT_EQ(state.units_per_contract, 100);
}

}  // namespace
}  // namespace zqr::test
