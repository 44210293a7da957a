/*
 * Drives the position entry with scripted keys and checks the legs it leaves in state.position and
 * the lines drawn for them. The keys are queued on console first; enter() adds the closing Esc and
 * then calls ana_edit_position, so a script must be complete before that call. A check passed to
 * then() takes its place in the same queue and sees the screen as it stands at that point, with
 * the entry still running.
 */
#include "analysis/screens/position_entry.h"

#include "lib/settings/settings.h"
#include "tests/analysis/screen_fixture.h"

namespace zqr::test {
namespace {

using namespace analysis;

class PositionEntry : public AnalysisScreenTest {
protected:
    // Scripts a command with its quantity, and the choice of the option with this index.
    void type_option(std::string_view keys, int index) {
        console.type(keys).press(Key::CtrlHome).press(Key::Down, index).press(Key::CtrlEnter);
    }

    void enter() {
        console.press(Key::Esc);
        ana_edit_position(state, at);
    }
};

TEST_F(PositionEntry, BuysAtTheAskSellsAtTheBidAndAddsToALikeLeg) {
    type_option("b5\r", 2);
    type_option("s3\r", 2);
    type_option("b10\r", 2);
    enter();

    EXPECT_EQ(state.position.leg_count, 2);
    EXPECT_EQ(position_line(0), "Buy    15 XYZDJ Apr  50.00 Call    2.50");
    EXPECT_EQ(position_line(1), "Sell    3 XYZDJ Apr  50.00 Call    2.25");
    EXPECT_EQ(position_line(2), std::string(39, ' '));
    EXPECT_EQ(state.position.slots[1].units, 100);
    EXPECT_EQ(state.position.slots[1].list_index, 2);
}

TEST_F(PositionEntry, TheHighlightFollowsTheBrowsing) {
    console.type("b1\r").press(Key::Down).then([] {
        EXPECT_EQ(colours_at(19, 2), colours().screen_text);
        EXPECT_EQ(colours_at(20, 2), colours().field_edit);
    });
    enter();
    EXPECT_EQ(colours_at(20, 2), colours().screen_text);
    EXPECT_EQ(state.position.leg_count, 0);
}

TEST_F(PositionEntry, TheStockStaysLastAndCountsTheSharesHeld) {
    state.held_long_shares = 200;
    console.type("l500\r").then(shows("Enter (B)uy Option, (S)ell Option, (C)lear"));
    type_option("s5\r", 2);
    enter();

    EXPECT_EQ(position_line(0), "Sell    5 XYZDJ Apr  50.00 Call    2.25");
    // The 500 typed is the total wanted; with 200 held, 300 remain to buy.
    EXPECT_EQ(position_line(1), "Buy Long 300 Shares/Total Long 500     ");
    EXPECT_EQ(state.position.slots[1].price, 50.0);
}

TEST_F(PositionEntry, LargeNumbersDoNotWrap) {
    state.held_short_shares = 65636;  // 100 in 16 bits
    console.type("h500\r");
    // Four times 9999 is 39,996, more than the 32,767 that a signed 16-bit quantity can hold, so
    // the leg stops at that limit.
    for (int n = 0; n < 4; ++n) type_option("b9999", 2);
    enter();

    EXPECT_EQ(position_line(0), "Buy 32767 XYZDJ Apr  50.00 Call    2.50");
    // The 65,636 held already exceed the 500 asked for, so no order is shown; a count cut to 100
    // would leave 400 to sell.
    EXPECT_EQ(position_line(1), "Total Short 500                        ");
}

TEST_F(PositionEntry, TheFourthLegEndsTheEntryAndTheNextEntryStartsAnew) {
    for (const int index : {0, 1, 2, 5}) type_option("b1\r", index);
    // Called directly instead of through enter(), since the fourth leg ends the entry without an
    // Esc.
    ana_edit_position(state, at);
    EXPECT_EQ(position_line(3), "Buy     1 XYZPJ Apr  50.00 Put     2.00");

    enter();
    EXPECT_EQ(state.position.leg_count, 0);
}

TEST_F(PositionEntry, StockAloneIsRefusedAlsoAfterClearing) {
    type_option("b1\r", 0);
    // The c drops the option leg, so l100 leaves stock alone; the Esc here brings up the help, and
    // the one from enter() closes it.
    console.type("cl100\r").press(Key::Esc).then(shows_help(Help::StockAlone));
    enter();
    EXPECT_EQ(state.position.leg_count, 0);
}

TEST_F(PositionEntry, AnIndexHasNoStockLeg) {
    state.ticker_kind = TickerKind::Index;
    console.type("lh").then(shows("Enter (B)uy Option, (S)ell Option, (C)lear"));
    enter();
    EXPECT_EQ(state.position.leg_count, 0);
}

TEST_F(PositionEntry, AQuantityThatWasPassedOverIsAskedForAgain) {
    console.type("b5").press(Key::CtrlEnter, 2).then(shows("Enter the number of contracts."));
    enter();
    EXPECT_EQ(state.position.leg_count, 0);
}

}  // namespace
}  // namespace zqr::test
