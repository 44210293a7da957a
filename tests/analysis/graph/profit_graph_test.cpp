/*
 * Drives the graph screen from a script of keys and checks, and reads back its text and pixels.
 * The script is queued on the console first and runs while pgr_show_graph is waiting for keys, so
 * a check sees the screen as the keys before it left it. A script has to end with enough presses
 * of Esc to leave the menus and the graph, or the call would not return. The last three tests call
 * the help, saving and legend functions directly, inside a graphics session of their own.
 */
#include "analysis/graph/profit_graph.h"

#include "analysis/graph/graph_help.h"
#include "analysis/graph/legend.h"
#include "analysis/help.h"
#include "analysis/program.h"
#include "graphics/pixels.h"
#include "lib/help/help.h"
#include "platform/graphics/raster.h"
#include "tests/analysis/position_fixture.h"
#include "tests/support/file_fault.h"

namespace zqr::test {
namespace {

using namespace analysis;

constexpr int kFirstLegendRow = 10;

platform::Raster picture() {
    return platform::raster_of(platform::graphics_adapter());
}

// A spread that loses 400 below 50 and gains 600 above 55, on a scale from -420 to 620.
class ProfitGraphTest : public PositionTest {
protected:
    ProfitGraphTest() {
        state.margins.credit_rate = 0.0F;
        state.latest_listed_expiry = date(1995, 6, 16);
        // The spreads cost 2 * 100 * (2.5 - 0.5) = 400 and bring at most 2 * 100 * 5 = 1000, hence
        // the gain of 600.
        state.position = position_of({buy(2, call(kApril, 50), 2.5), sell(2, call(kApril, 55), 0.5)});
    }

    // Both helpers return a function for the script to run later, not a result of their own. The
    // picture is kept in the fixture, so remember() must have run before is_as_remembered()
    // compares.
    std::function<void()> remember() {
        return [this] {
            remembered_ = picture();
            remembered_text_ = screen_text();
        };
    }
    std::function<void()> is_as_remembered() {
        return [this] {
            EXPECT_TRUE(picture() == remembered_);
            EXPECT_EQ(screen_text(), remembered_text_);
        };
    }

    // Looks at two rows: the last one expected must hold text and the next must be blank. For a
    // count of 2 these are rows 11 and 12.
    static std::function<void()> has_legend_rows(int count) {
        return [count] {
            EXPECT_NE(txt_trim(screen_at(kFirstLegendRow + count - 1, 60, 16)), "");
            EXPECT_EQ(txt_trim(screen_at(kFirstLegendRow + count, 60, 16)), "");
        };
    }

    const HelpFile help_file{kHelpFile};

private:
    platform::Raster remembered_;
    std::string remembered_text_;
};

TEST_F(ProfitGraphTest, EveryBoardShowsTheGraphAndGivesItBackAfterHelp) {
    struct Case {
        int board;
        bool colour;
        std::string name;
        int mode;
    };
    // The mode follows from the board, the colour setting and the name together: board 5 gets mode
    // 16 as a colour VGA but 6 under the name CGA. Board 7 draws here under that name.
    for (const Case& c : {Case{1, false, "HER", 20}, Case{2, true, "CGA", 6}, Case{3, false, "EGA", 15},
                          Case{3, true, "EGA", 14}, Case{4, true, "EGA", 6}, Case{5, false, "VGA", 15},
                          Case{5, true, "VGA", 16}, Case{6, true, "EGA", 14}, Case{5, true, "CGA", 6},
                          Case{5, true, "CGC", 14}, Case{5, false, "CGC", 6}, Case{7, true, "CGA", 6}}) {
        SCOPED_TRACE(c.name + std::to_string(c.board));
        settings().graphics_board = c.board;
        settings().colour_display = c.colour;
        settings().board_name = c.name;
        scr_print_at(3, 3, kBlackOnGrey, "the text screen");
        const std::string before = screen_text();

        // The mode is checked from within the script, while the graph is up; after the call the
        // text screen is back.
        console.then([&] { EXPECT_EQ(gr_current_mode(), c.mode); });
        for (const char* text : {"Option - Position Graph", "03/15/95", "Sell", "55.00 Call", "620", "-420",
                                 "47", "56", "price", "(C)hange Option Parameters"}) {
            console.then(shows(text));
        }
        console.then(remember())
            .press(Key::F1)
            .then(shows("Press ESCape to quit."))
            .then(shows("breaks even"));
        // The first Esc closes the help and must bring the graph back unchanged; the second leaves
        // the graph.
        console.press(Key::Esc).then(is_as_remembered()).press(Key::Esc);
        pgr_show_graph(state);

        EXPECT_EQ(screen_text(), before);
        EXPECT_FALSE(fil_exists("ZQRGRAPH.TMP"));
    }
}

TEST_F(ProfitGraphTest, AnUnknownBoardDrawsNothing) {
    for (const int board : {0, 7, 255}) {
        settings().graphics_board = board;
        // No key is queued, so the call has to return by itself, without entering a graphics mode.
        pgr_show_graph(state);
        EXPECT_FALSE(platform::graphics_adapter().mode());
    }
}

// A half point of price is 20 pixels wide, from x 70 at 47, so 52 lies at 70 + 10 * 20 = 270. The
// scale spreads 1040 over 180 rows up from 306, which puts zero 420 * 180 / 1040 = 72.7 rows up,
// at 233. The zero line is read at x 79, where the curve runs far below it.
TEST_F(ProfitGraphTest, TheCurveLiesWhereItsScaleSays) {
    console.then([] {
        EXPECT_EQ(gr_read_pixel(90, 302), colours().graph_curve);     // -400 at 47.50
        EXPECT_EQ(gr_read_pixel(270, 232), colours().graph_curve);    // 0 at 52
        EXPECT_EQ(gr_read_pixel(450, 128), colours().graph_curve);    // 600 at 56.50
        EXPECT_EQ(gr_read_pixel(79, 233), colours().screen_text.fg);  // the zero line
    });
    console.press(Key::Esc);
    pgr_show_graph(state);
}

TEST_F(ProfitGraphTest, OnlyAsciiKeysDrawAFurtherCurve) {
    // Up from the first parameter wraps round to the last, and moving between them adds no row to
    // the legend.
    console.type("c").then(shows("enter analysis date")).press(Key::Up).then(shows("enter interest rate"));
    console.press(Key::Down).then(shows("enter analysis date")).then(has_legend_rows(1));
    console.type("-").then(shows("04/20/95")).then(has_legend_rows(2));
    // The rate typed as 45 is held to 30.00 and still draws a curve. The date 05/01/95 below is
    // accepted but adds no row, as the April options have expired by then.
    console.press(Key::PgDn).type("45\r").then(shows("30.00")).then(has_legend_rows(3));
    console.press(Key::F1).then(shows("INTEREST RATE")).press(Key::Esc);
    console.press(Key::PgUp).type("050195").then(shows("05/01/95")).then(has_legend_rows(3));  // expired
    console.type("042095").then(has_legend_rows(4));
    // A new choice of axes starts the legend again with a single row.
    console.press(Key::Esc).type("rvd").then(shows("volatility   ")).then(has_legend_rows(1)).press(Key::Esc);
    pgr_show_graph(state);
}

// The profit at a price does not depend on the price expected, nor on a choice of axes that was broken off.
TEST_F(ProfitGraphTest, LaterCurvesKeepTheAxesOnTheScreen) {
    const auto plot = [] {
        std::vector<int> pixels;
        for (int y = 126; y <= 306; ++y) {
            for (int x = 70; x <= 470; ++x) pixels.push_back(gr_read_pixel(x, y));
        }
        return pixels;
    };
    std::vector<int> first;
    // The choice is broken off after its first key, before any new graph is drawn. The two later
    // curves must then fall exactly on the first, which they can do only if the scale has stayed
    // the same.
    console.then([&] { first = plot(); }).type("ri").press(Key::Esc);
    console.type("c").press(Key::Down).type("++").then(has_legend_rows(3));
    console.then([&] { EXPECT_TRUE(plot() == first); }).press(Key::Esc, 2);
    pgr_show_graph(state);
}

TEST_F(ProfitGraphTest, EveryFormatCanBeDrawnEvenForAPositionWithoutPrices) {
    // With both prices at zero there is nothing invested to reckon a return on, so the legend
    // shows asterisks.
    state.position.slots[0].price = state.position.slots[1].price = 0.0;
    for (const char axis : "AIVDT"s) {
        for (const char quantity : "pydgtv"s) console.type("r"s + axis + quantity).then(shows("****"));
    }
    // A scale that ends at -2.0 is the one given to a curve that is zero throughout.
    console.type("ray").then(shows("-2.0")).press(Key::Esc);
    pgr_show_graph(state);
}

TEST_F(ProfitGraphTest, TheMenusHelpPagesBothWays) {
    console.type("r").press(Key::F1).then(shows("Press PgDn or PgUp")).then(shows("what varies"));
    console.press(Key::PgUp).then(shows("continued")).type("x").then(shows("continued"));
    console.press(Key::PgDn).then(shows("what varies")).press(Key::Esc);
    // After "a" the second menu is open, so F1 brings up another text. The three presses of Esc
    // leave the help, that menu and the graph.
    console.type("a").press(Key::F1).press(Key::PgDn).then(shows("plain sums")).press(Key::Esc, 3);
    pgr_show_graph(state);
}

TEST_F(ProfitGraphTest, AMessageLeavesItsPromptWhole) {
    constexpr int kBoardWith200Lines = 6, kTopOfPrompt = 183;
    settings().graphics_board = kBoardWith200Lines;
    // The top row of the prompt must still have the background colour while the help is up; a
    // message box reaching down to it would have painted over it.
    console.press(Key::F1).then(
        [] { EXPECT_EQ(gr_read_pixel(100, kTopOfPrompt), colours().graph_field.bg); });
    console.press(Key::Esc, 2);
    pgr_show_graph(state);
}

TEST_F(ProfitGraphTest, HelpPassesOverMissingMessagesAndCanBeHandedOn) {
    GraphScreen screen(pgr_choose_display(settings()).value());
    const GraphicsSession session(screen.display);
    screen.print({10, 12}, colour::kWhite, "underneath");
    remember()();
    // The first two entries have no message. Alone they make the help return false without waiting
    // for a key; in the full list they are passed over for the third.
    const std::array<HelpId, 3> list{HelpId(999), HelpId(), Help::GraphDividend};
    EXPECT_FALSE(pgr_show_help(screen, std::span(list).first(2)));

    console.then(shows("ANNUAL DIVIDEND")).press(Key::F1).press(Key::Esc);
    // F1 ends the first call with true, and Esc ends the second with false. The second is told
    // that the screen is already saved, and after it the picture from before both calls must be
    // back.
    EXPECT_TRUE(pgr_show_help(screen, list, GraphHelpMode::LeftByF1));
    EXPECT_FALSE(pgr_show_help(screen, list, GraphHelpMode::AlreadySaved));
    is_as_remembered()();
}

TEST_F(ProfitGraphTest, ACgaScreenThatCouldNotBeSavedIsNotRestored) {
    settings().graphics_board = 2;
    const GraphicsSession session(pgr_choose_display(settings()).value());
    // The fault is set up before saving and lasts to the end of the test. A failed save must leave
    // a copy that restoring refuses, so that nothing unfinished reaches the screen.
    const FileFault fault(1);
    SavedGraphics copy;
    EXPECT_FALSE(pgr_save_graphics_screen(copy));
    EXPECT_FALSE(pgr_restore_graphics_screen(copy));
}

TEST_F(ProfitGraphTest, TheLegendKeepsToItsColumnsAndUsesItsRowsAgain) {
    const GraphScreen screen(pgr_choose_display(settings()).value());
    const GraphicsSession session(screen.display);
    pgr_add_legend_row(screen, 0, {.profit = -250400, .position_return = 1e12, .break_even_probability = 7});
    EXPECT_EQ(screen_at(kFirstLegendRow, 60, 17), "(250k) ****   7  ");
    // Index 12 comes round to the first row and must cover the old text in full. Halves round away
    // from zero here: 99.5 gives 100 and -2.5 gives (3).
    pgr_add_legend_row(screen, 12, {.profit = 99.5, .position_return = -2.5, .break_even_probability = 100});
    EXPECT_EQ(screen_at(kFirstLegendRow, 60, 17), " 100     (3) 100 ");
}

}  // namespace
}  // namespace zqr::test
