/*
 * Drives the option list through browsing and price entry, and compares both the drawn screen and
 * the state behind it. The list has four rows, 19 to 22, over the fixture's six options, so the
 * tests can tell moving the cursor from scrolling. Price entry reads keys that are queued
 * beforehand and end with Esc.
 */
#include "analysis/screens/price_entry.h"
#include "tests/analysis/screen_fixture.h"

namespace zqr::test {
namespace {

using namespace analysis;

class OptionRows : public AnalysisScreenTest {
protected:
    // The position in at carries over from call to call, so successive calls continue from where
    // the last one stopped.
    void browse(Key key, Align align = Align::No, int times = 1) {
        for (int n = 0; n < times; ++n) ana_browse_option_list(state, at, key, align);
    }
};

// By Black and Scholes the 50 call is worth 2.058, with delta 54.07 and gamma 8.20; 2.375 implies 35 percent.
TEST_F(OptionRows, ShowTheModelsFiguresUnderTheirHeads) {
    EXPECT_EQ(screen_at(18, 2, 76),
              " code mon  strike type    bid    ask    vol    o-i  value   %  del   gam miv");
    EXPECT_EQ(screen_at(19, 2, 76),
              "XYZDE Apr   25.00 Call  25.00  25.50                25.13  100 100  0.00    ");
    // The percentage compares the middle of bid and ask with the value: 2.375 / 2.058 gives 115.
    EXPECT_EQ(screen_at(21, 2, 76),
              "XYZDJ Apr   50.00 Call   2.25   2.50    120   3400   2.06  115  54  8.20  35");
    EXPECT_EQ(screen_at(22, 2, 76),
              "XYZDN Apr   70.00 Call   0.13   0.25                 0.00  ***   0  0.03    ");
    EXPECT_NEAR(state.options[2].model_value, 2.0577, 0.0001);
    EXPECT_EQ(state.options[2].call_iv, 35);
}

// The 25 call is worth 25.13. A mid of 1/8 is 0.497 percent of that, which is no figure for three places.
TEST_F(OptionRows, APercentThatRoundsToNothingShowsStars) {
    // Bid equals ask, so the price is also the mid. 250 is about 995 percent and still shows,
    // while 251, close to 999, already gives stars.
    const std::pair<float, std::string> cases[] = {
        {0.03125F, "***"}, {0.125F, "***"}, {0.15625F, "  1"}, {250.0F, "995"}, {251.0F, "***"}};
    for (const auto& [price, percent] : cases) {
        state.options[0].bid = state.options[0].ask = price;
        ana_show_option_rows(state, at);
        EXPECT_EQ(screen_at(19, 61, 3), percent) << price;
    }
}

TEST_F(OptionRows, ScrollAtTheEdgesAndStopAtTheEnds) {
    browse(Key::Down, Align::No, 3);
    EXPECT_EQ(codes_in_view(), "XYZDE XYZDI XYZDJ XYZDN ");
    // The cursor is on row 22 at index 3. Two steps scroll to the last option, index 5, and the
    // other three do nothing.
    browse(Key::Down, Align::No, 5);
    EXPECT_EQ(codes_in_view(), "XYZDJ XYZDN XYZPI XYZPJ ");
    EXPECT_EQ(screen_at(21, 2, 76), "XYZPI Apr   45.00 Put" + std::string(55, ' '));
    EXPECT_EQ(at.list_index, 5);

    // The cursor stands on the bottom row, yet the list moves by one line, which Align::Yes brings
    // about.
    browse(Key::Up, Align::Yes);
    EXPECT_EQ(codes_in_view(), "XYZDI XYZDJ XYZDN XYZPI ");
    browse(Key::PgUp);
    EXPECT_EQ(codes_in_view(), "XYZDE XYZDI XYZDJ XYZDN ");
    browse(Key::CtrlEnd);
    EXPECT_EQ(codes_in_view(), "XYZDJ XYZDN XYZPI XYZPJ ");
    // The last full view starts at index 2, and the cursor goes to its top row.
    EXPECT_EQ(at.list_row, 19);
    EXPECT_EQ(at.list_index, 2);
}

TEST_F(OptionRows, AShortListNeverScrolls) {
    state.options.resize(3);
    ana_clear_analysis_values();
    browse(Key::CtrlEnd);
    browse(Key::PgDn);
    browse(Key::Down);
    EXPECT_EQ(codes_in_view(), "XYZDE XYZDI XYZDJ       ");
    EXPECT_EQ(at.list_row, 21);
    EXPECT_EQ(at.list_index, 2);
}

TEST_F(OptionRows, TypedPricesAreShownValuedAndUnlockTheCommands) {
    state.prices_missing = true;
    // Four steps down reach the 45 put, the one option without prices. The check runs between the
    // two entries: a bid alone does not lift prices_missing.
    console.press(Key::Down, 4).type("0.5\r").then([&] {
        EXPECT_TRUE(state.prices_missing);
        EXPECT_EQ(screen_at(22, 25, 6), "  0.50");
    });
    console.type("0.75\r").press(Key::Esc);
    ana_edit_prices(state, at);

    EXPECT_FALSE(state.prices_missing);
    EXPECT_EQ(state.options[4].ask, 0.75F);
    // The value is drawn in the row but not stored in the option. Entering the ask also moved on
    // to index 5, which scrolled this put up to row 21.
    EXPECT_EQ(state.options[4].model_value, 0.0F);
    EXPECT_EQ(at.list_index, 5);
    EXPECT_THAT(screen_row(21), HasSubstr("Put    0.50   0.75                 0.2"));
}

TEST_F(OptionRows, APricePassedThroughKeepsItsExactValue) {
    state.options[0].bid = 2.0625F;  // 2 1/16, shown as 2.06
    state.options[0].ask = 2.15625F;
    // The bare Enter passes over the bid. Reading the shown 2.06 back would lose the sixteenth.
    console.type("\r2.25\r").press(Key::Esc);
    ana_edit_prices(state, at);
    EXPECT_EQ(state.options[0].bid, 2.0625F);
    EXPECT_EQ(state.options[0].ask, 2.25F);
}

TEST_F(OptionRows, APriceLeftWithACursorKeyIsNotStored) {
    // The 7 is dropped by the cursor key and the 8 by Esc; only Enter stores a price. The row must
    // show the old bid again.
    console.type("7").press(Key::Down).type("8").press(Key::Esc);
    ana_edit_prices(state, at);
    EXPECT_EQ(state.options[0].bid, 25.0F);
    EXPECT_EQ(state.options[1].bid, 5.5F);
    EXPECT_EQ(screen_at(19, 25, 6), " 25.00");
}

}  // namespace
}  // namespace zqr::test
