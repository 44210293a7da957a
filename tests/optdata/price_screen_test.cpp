/*
 * Plays typed keys against the option price screen and checks both what it shows and what lands in
 * the day's price file. A test queues its script on the console first, with checks in between as
 * steps; the script is played once run() has added the closing Esc presses and started the screen.
 * Quotes and options must therefore be in place before that call, or be made by a step of the
 * script.
 */
#include "optdata/price_screen.h"

#include "lib/text/text.h"
#include "optmodel/option_price_file.h"
#include "tests/optdata/option_data_test.h"

namespace zqr::test {
namespace {

using namespace optdata;

class PriceScreenTest : public OptionDataTest {
protected:
    PriceScreenTest() { add_ticker(); }

    const std::string path = opt_price_file_path("XYZ");

    // Calls from 50 up, ten to a month from April on.
    static OptionPriceTable calls(int count, double bid = 0, double ask = 0) {
        OptionPriceTable options;
        for (int n = 0; n < count; ++n) {
            options.push_back(quote("XYZ", 4 + n / 10, OptionType::Call, 50 + n % 10 * 5, bid, ask));
        }
        return options;
    }

    // Ends the script from a row, and plays it.
    void run() {
        // Three presses lead out: from the quotes to the date, from there to the ticker, and out
        // of the screen. A script that ends at the date needs two and starts the screen itself.
        console.press(Key::Esc, 3);
        opt_run_price_screen();
    }

    OptionPriceTable stored() const { return opt_load_day_prices(path, kMarketDate).options; }

    static std::function<void()> edits(std::string code, int row, int col) {
        return [=] {
            EXPECT_EQ(scr_get_cursor(), (ScreenPos{row, col})) << code;
            EXPECT_EQ(screen_at(row, 1, 5), code);
        };
    }
};

TEST_F(PriceScreenTest, ATypedQuoteIsValuedAndStoredByteForByte) {
    list_options("XYZ", calls(3));
    console.type("xyz\r").then(shows_at(1, 69, "vltlty 30")).type("\r2\r");
    console.then(shows_at(5, 1, "XYZDJ Apr  50.00 Call   2.00")).type("2.25\r300\r70000");

    // By Black and Scholes the call is worth 2.04, with a delta of 0.538.
    console.then(shows_at(5, 23, "  2.00   2.25    300 70000 ")).then(shows_at(5, 51, "  2.04  104    54"));
    // 70000 fills its field and moves on by itself, so the first Enter passes the second row's bid
    // and the 1 becomes its ask.
    console.type("\r1\r");  // an ask alone is not kept
    run();
    // Strike 50.00 is 5000, or 88 13 00 with the low byte first. A price is whole units, then
    // 32nds: 2.25 gives 02 00 and 08 00. The 1A right after these 25 bytes shows that the second
    // option was left out.
    EXPECT_EQ(file_bytes(path).substr(kPageSize, 26),
              "XYZDJDC" + hex("88 13 00  02 00 00 00  02 00 08 00  2C 01 00  70 11 01  00  1A"));
}

TEST_F(PriceScreenTest, MoreThanABlockOfQuotesIsFoundAgain) {
    list_options("XYZ", calls(25));
    console.type("xyz\r\r");
    for (int n = 1; n <= 25; ++n) console.type(txt_printf("%d\r%d.5\r\r\r", n, n));
    // Esc and Enter load the day afresh, so the last check sees stored quotes; a block holds 20,
    // which puts the 25th in a second one.
    console.then(edits("XYZFN", 21, 44))
        .press(Key::Esc)
        .type("\r")
        .press(Key::CtrlEnd)
        .then(shows_at(21, 23, " 25.00  25.50"));
    run();
    const OptionPriceTable options = stored();
    ASSERT_EQ(options.size(), 25);
    for (int n = 1; n <= 25; ++n) EXPECT_EQ(options[n - 1].ask, n + 0.5);
}

TEST_F(PriceScreenTest, PassingThroughKeepsEvery32ndAndEveryLargeFigure) {
    OptionPriceTable options = calls(32);
    for (int n = 0; n < 32; ++n) {
        options[n].bid = 2 + static_cast<float>(n) / 32;
        options[n].ask = 1200 + static_cast<float>(n) / 32;
        options[n].open_interest = 123'456;
    }
    add_quotes("XYZ", kMarketDate, options);
    // Four fields in 32 rows. 2.03125 is shown as 2.03 and 123,456 is wider than its field, so an
    // Enter without typing must keep the stored figure and not read back the shown text.
    console.type("xyz\r\r").press(Key::Enter, 4 * 32);
    run();
    const OptionPriceTable after = stored();
    ASSERT_EQ(after.size(), options.size());
    for (int n = 0; n < 32; ++n) {
        EXPECT_EQ(after[n].bid, options[n].bid);
        EXPECT_EQ(after[n].ask, options[n].ask);
        EXPECT_EQ(after[n].open_interest, 123'456);
    }
}

TEST_F(PriceScreenTest, KeysMoveBetweenRowsAndFields) {
    list_options("XYZ", calls(30));
    console.type("xyz\r\r").press(Key::Up).press(Key::Left).then(edits("XYZDJ", 5, 23));
    console.type("\r").press(Key::Down).then(edits("XYZDK", 6, 30));
    // A page moves 16 of the 17 rows shown: from the 2nd option to the 18th, then no further than
    // the 30th.
    console.press(Key::PgDn).then(edits("XYZEQ", 21, 23)).press(Key::PgDn).then(edits("XYZFS", 21, 23));
    console.press(Key::CtrlBackspace).then(edits("XYZFR", 20, 23)).then(shows_at(21, 1, "     "));
    console.press(Key::PgUp).then(edits("XYZEL", 5, 23)).press(Key::CtrlHome).then(edits("XYZDJ", 5, 23));
    console.type("\r\r\r")
        .press(Key::Right, 2)
        .then(edits("XYZDJ", 5, 23))
        .press(Key::CtrlEnd)
        .then(edits("XYZEL", 5, 23));
    run();
}

TEST_F(PriceScreenTest, ADayWithoutAWholeQuoteIsNotWritten) {
    console.type("xyz\r\r");
    expect_help(Help::EmptyList);
    // The list is filled in mid-script, after the screen has refused an empty one. 2.5 is a bid
    // without an ask.
    console.then([] { list_options("XYZ", calls(2)); }).type("\r2.5");
    const std::string before = file_bytes(path);
    run();
    EXPECT_EQ(file_bytes(path), before);
}

TEST_F(PriceScreenTest, ClearingOrDeletingEveryQuoteRemovesTheDay) {
    add_quotes("XYZ", kMarketDate, calls(1, 2, 2.5));
    console.type("xyz\r\r0\r").then(shows_at(5, 23, "       2.50"));
    run();
    EXPECT_THAT(stored(), IsEmpty());

    add_quotes("XYZ", kMarketDate, calls(2, 2, 2.5));
    console.type("xyz\r\r")
        .press(Key::CtrlBackspace, 2)
        .then(shows("Accept current market date"))
        .press(Key::Esc, 2);
    opt_run_price_screen();
    EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(PriceScreenTest, ADamagedPriceFileLeadsBackToTheTicker) {
    add_ticker({.symbol = "PLAIN", .root = ""});
    write_file(path, "short");
    console.type("xyz\r").then(shows("A file read error")).press(Key::Enter).type("plain\r");
    expect_help(Help::NoOptionsToPrice);
    console.press(Key::Esc);
    opt_run_price_screen();
}

}  // namespace
}  // namespace zqr::test
