/*
 * Runs the searches from the user's side: keys are queued on console, a search or the strategy
 * list is called, and the tests read the resulting position, codes and screen rows. A search with
 * several candidates opens a choice list, which shows the legs of the candidate under the cursor
 * and leaves the chosen one in state.position. A search without a result leaves a message in the
 * box, and one stopped by Esc restores the screen. Queued checks run inside the call, in order
 * with the keys around them.
 */
#include "analysis/help.h"
#include "analysis/program.h"
#include "analysis/screens/analysis_screen.h"
#include "analysis/screens/economics_box.h"
#include "analysis/search/search_commands.h"
#include "analysis/search/strategy_list.h"
#include "lib/help/help.h"
#include "lib/settings/settings.h"
#include "optmodel/option_settings.h"
#include "tests/analysis/position_fixture.h"

namespace zqr::test {
namespace {

using namespace analysis;

class SearchScreensTest : public PositionTest {
protected:
    SearchScreensTest() {
        ana_draw_analysis_screen();
        list_option(call(kJune, 50), 3.25F, 3.5F);
        list_option(call(kJune, 55), 1.0F, 1.25F);
        list_option(call(kJune, 60), 0.5F, 0.625F);
    }

    // Expects the strategy list's highlight on a row with a text.
    static std::function<void()> highlights(int row, const std::string& text) {
        // Captured by value, since the check runs after highlights() has returned, when the
        // console reaches it.
        return [=] {
            EXPECT_EQ(screen_at(row, 3, 31), text);
            EXPECT_EQ(colours_at(row, 3), colours().field_edit);
        };
    }

    HelpFile help{kHelpFile};
    std::string flags;
};

TEST_F(SearchScreensTest, TheChoiceListsTheBestAndShowsTheLegsUnderTheCursor) {
    charge_commissions();
    set_capital(1800.0);
    // The sizes below follow the 1800 and not this 10,000: 14 calls at 125 make 1750 before
    // commissions, and a 15th would pass 1800.
    state.account_capital = 10000.0F;
    console.then([] {
        EXPECT_THAT(screen_row(0), HasSubstr(" Choose Position "));
        EXPECT_EQ(screen_at(13, 3, 74),
                  "   3     42.45     42.45           742.80     53     straight buy         ");
        EXPECT_THAT(screen_row(3), HasSubstr("  Position #1  "));
        EXPECT_THAT(screen_row(4), HasSubstr("Buy    14 XYZFK"));
    });
    console.press(Key::Up).then(shows("Position #1"));
    console.press(Key::F1).then(shows_help(Help::ChoosePosition)).press(Key::Esc);
    // The list has three entries, so five steps down stop at the third; Esc then accepts the one
    // under the cursor.
    console.press(Key::Down, 5).then(shows("Position #3")).then(shows("XYZFJ")).press(Key::Esc);
    strat_search_straight(state, Side::Long);

    EXPECT_EQ(describe(state.position), "+Jun50C");
    EXPECT_EQ(state.position_kind, PositionKind::SingleOption);
    EXPECT_THAT(state.strategy_code, IsEmpty());
    EXPECT_THAT(screen_row(0), HasSubstr("Option - Position Analysis"));
    EXPECT_THAT(screen_row(4), HasSubstr("Buy     5 XYZFJ"));
    // 5 calls at 350 are 1750, and their commission is 20 + 5 x 1.50 = 27.50.
    EXPECT_THAT(screen_row(10), HasSubstr("1777.50"));
}

TEST_F(SearchScreensTest, WithoutCapitalThePositionStaysAsItWas) {
    set_capital(0.99);
    strat_search_straight(state, Side::Long);
    EXPECT_EQ(screen_at(4, 36, 18), "No capital entered");
    EXPECT_EQ(state.position.leg_count, 0);

    state.position = position_of({buy(1, call(kJune, 50), 3), sell(1, call(kJune, 55), 1)});
    strat_search_straight(state, Side::Short);
    EXPECT_EQ(describe(state.position), "+Jun50C -Jun55C");
}

TEST_F(SearchScreensTest, AFruitlessSearchSaysWhyAndEmptiesThePosition) {
    state.position = position_of({buy(1, call(kJune, 50), 3)});
    // 1.00 is enough to start a search, where 0.99 was not, but the cheapest contract costs 62.50.
    set_capital(1.0);
    strat_search_straight(state, Side::Long);
    EXPECT_EQ(screen_at(4, 37, 26), "Not enough capital        ");
    EXPECT_EQ(state.position.leg_count, 0);

    // With the screening on, the message is about profit although the capital is still 1.00: the
    // options drop out before they are sized.
    state.selection.screening_off = false;
    strat_search_straight(state, Side::Long);
    EXPECT_EQ(screen_at(4, 37, 26), "No profitable options     ");
    EXPECT_FALSE(strat_search_strategies(state, std::array{StrategyNumber::BullSpread}));
    EXPECT_EQ(screen_at(4, 37, 26), "No appropriate position(s)");
}

TEST_F(SearchScreensTest, EscStopsASearchAndLeavesNothing) {
    const std::string before = screen_text();
    console.interrupt(Key::Esc, 2);
    strat_search_straight(state, Side::Long);
    EXPECT_EQ(state.position.leg_count, 0);
    EXPECT_EQ(screen_text(), before);
}

TEST_F(SearchScreensTest, AStoppedStrategySearchLeavesNothingAlsoOfFiguresTooLongForTheBox) {
    const std::string before = screen_text();
    pos_print_economics({.profit = 1.0e9});
    console.interrupt(Key::Esc, 2);
    EXPECT_FALSE(strat_search_strategies(
        state, std::array{StrategyNumber::BullSpread, StrategyNumber::CoveredCallWrite}));
    EXPECT_EQ(state.position.leg_count, 0);
    EXPECT_EQ(screen_text(), before);
}

TEST_F(SearchScreensTest, TheStrategyListScrolls) {
    console.then(highlights(4, "evaluate all active strategies "));
    // Three rows show at a time, 4 to 6. Up on the first entry does nothing; a page moves by three
    // and puts the highlight on the bottom row going down and on the top row going up.
    console.press(Key::Up).press(Key::PgDn).then(highlights(6, "bearish time spread  (active)  "));
    console.press(Key::PgDn).then(highlights(6, "butterfly spread     (active)  "));
    console.press(Key::PgUp).then(highlights(4, "bullish time spread  (active)  "));
    console.type("o").then(highlights(4, "sell covered strangle(active)  "));
    console.press(Key::Down, 4).then(highlights(6, "covered call write   (active)  "));
    console.press(Key::CtrlHome).then(highlights(4, "evaluate all active strategies "));
    console.press(Key::F1).then(shows_help(Help::StrategySelection)).press(Key::Esc).press(Key::Esc);
    strat_select_strategy(state, flags);

    EXPECT_EQ(flags, std::string(17, 'A'));
    EXPECT_THAT(screen_row(3), HasSubstr(" Trend "));
}

TEST_F(SearchScreensTest, AnIndexHasTwelveStrategiesAndKeepsTheFlagsOfTheOthers) {
    state.ticker_kind = TickerKind::Index;
    opt_write_setting(SettingsFileKind::StrategyFlags, "AIAAAAAAAAAAIAIAA");
    console.type("i").press(Key::CtrlEnd).press(Key::PgDn);
    console.then(highlights(6, "sell strangle        (inactive)"));
    console.press(Key::Enter).then(shows_help(Help::StrategyInactive)).press(Key::Esc);
    console.type("a").press(Key::Up).type("I").press(Key::Esc);
    strat_select_strategy(state, flags);
    EXPECT_EQ(flags, "AIAAAAAAAAAIAAIAA");
}

TEST_F(SearchScreensTest, SearchingAllTakesTheActiveOnesAndEndsOnTheChosenStrategy) {
    // Filled beforehand, so the call works with these flags; of the strategies only the last, the
    // covered call write, is active.
    flags = "AIIIIIIIIIIIIIIIA";
    console.press(Key::Enter).then([] {
        EXPECT_THAT(screen_row(12), HasSubstr("covered call write"));
        EXPECT_THAT(screen_text(), Not(HasSubstr("bull spread")));
    });
    console.press(Key::Enter).then(highlights(6, "covered call write   (active)  ")).press(Key::Esc);
    strat_select_strategy(state, flags);

    EXPECT_EQ(state.strategy_code, "COVCWR");
    EXPECT_EQ(state.position_kind, PositionKind::CoveredWrite);
    EXPECT_THAT(screen_row(5), HasSubstr("Buy Long 400 Shares/Total Long 400"));
}

TEST_F(SearchScreensTest, TheOnlyCandidateIsTakenWithoutAsking) {
    // 133 spreads at 75 are 9975; one more would bring 10,050.
    console.press(Key::Down).press(Key::Enter).then(shows("Buy   133 XYZFK")).press(Key::Esc);
    strat_select_strategy(state, flags);
    EXPECT_EQ(describe(state.position), "+Jun55C -Jun60C");
    EXPECT_EQ(state.strategy_code, "BLSPRD");
}

}  // namespace
}  // namespace zqr::test
