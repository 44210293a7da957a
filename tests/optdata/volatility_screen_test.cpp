/*
 * Drives the volatility screen by script and checks the figure it computes, the dates it accepts
 * and where the result is saved. A saved figure goes to the ticker list and into the header of the
 * option price file. Added tickers start with a volatility of 30, so in these tests a stored 30
 * means that nothing was saved, and 27 that the figure for kCloses27 was.
 */
#include "optdata/volatility_screen.h"

#include "lib/files/error_log.h"
#include "optdata/volatility.h"
#include "optmodel/option_price_file.h"
#include "tests/optdata/option_data_test.h"

namespace zqr::test {
namespace {

using namespace optdata;

// The three log changes, 0.00995, -0.02000 and 0.01005, have a mean of 0 and a sample deviation of
// 0.0173. Times the root of about 250 trading days in a year, this gives 27 percent.
const std::vector<double> kCloses27{100, 101, 99, 100};

class VolatilityScreenTest : public OptionDataTest {
protected:
    void run() {
        console.press(Key::Esc);
        opt_run_volatility_screen();
    }

    static std::string stored(std::string_view ticker) { return opt_open_ticlist()->get(ticker)->text(14); }
};

TEST_F(VolatilityScreenTest, HolidaysAndDaysWithoutACloseAreLeftOut) {
    // Monday 20 February is Presidents' Day.
    add_ticker({.closes = {40, 100, 101, 0, 99, 100, 70}, .last_day = date(1995, 2, 24)});
    // From the 16th to the 23rd the closes are 100, 101, 0, 99, 100. Without the 0 they are those
    // of kCloses27; taking in the 40 or the 70 outside the period would raise the figure.
    EXPECT_EQ(opt_compute_volatility("XYZ", {date(1995, 2, 16), date(1995, 2, 23)}).percent, 27);
}

TEST_F(VolatilityScreenTest, OneTickersVolatilityIsSavedOnRequest) {
    add_ticker({.closes = kCloses27});
    console.type("xyz\r")
        .then(shows_at(7, 16, "First date of data in ticker file:  03/10/95"))
        .then(shows_at(4, 41, "03/10/95"));
    console.type("\r\r")
        .then(shows_at(5, 22, "Historical Volatility computed at   27"))
        .then(shows("List?   Yes"))
        .type("n");
    // The n has saved nothing; the second pass accepts the offered Yes with its last Enter.
    console.then([] { EXPECT_EQ(stored("XYZ"), "30"); }).type("xyz\r\r\r\r");
    run();
    EXPECT_EQ(stored("XYZ"), "27");
    EXPECT_EQ(file_bytes(opt_price_file_path("XYZ")).substr(498, 2), hex("1B 00"));
}

TEST_F(VolatilityScreenTest, ATickerWithoutOptionsIsOnlyShown) {
    add_ticker({.root = "", .closes = kCloses27});
    console.type("xyz\r\r\r").then(shows("Press any key to continue")).type("y");
    run();
    EXPECT_EQ(stored("XYZ"), "30");
}

TEST_F(VolatilityScreenTest, DatesAreKeptWithinTheDataAndAYear) {
    add_ticker({.closes = std::vector(300, 50.0)});
    console.type("xyz\r").then(shows_at(4, 41, "02/15/95")).type("010190");
    console.then([] { EXPECT_EQ(screen_at(4, 41, 8), screen_at(7, 52, 8)); }).type("021594");
    // 16 March lies past the data and is set back to the 15th. A last date equal to the first is
    // asked for again. 15 February 1994 to 15 March 1995 is over a year, so the first date moves
    // up to 15 March 1994.
    console.type("031695")
        .then(shows_at(5, 41, "03/15/95"))
        .type("021594")
        .then(shows("Enter the Last Date"))
        .type("031595");
    expect_help(Help::PeriodTooLong);
    console.then(shows_at(4, 41, "03/15/94")).type("\r").press(Key::Up).then(shows("Enter the First Date"));

    // Prices that never move give no volatility.
    console.type("\r\r").then(shows("Enter the ticker symbol"));
    run();
}

TEST_F(VolatilityScreenTest, ThePeriodEndsAtTheMarketDateThoughTheFileGoesOn) {
    add_ticker({.closes = std::vector(30, 50.0), .last_day = date(1995, 3, 17)});
    console.type("xyz\r").then(shows_at(8, 52, "03/17/95")).then(shows_at(5, 41, "03/15/95"));
    run();
}

TEST_F(VolatilityScreenTest, TickersWithoutDataAreExplained) {
    // A single close gives no price change to measure.
    add_ticker({.closes = {50}});
    add_ticker({.symbol = "LOST", .root = "LST"});
    fil_delete(tkr_file_path("LOST", PriceFormat::Ticker));
    for (const auto& [ticker, message] : {std::pair{"nope\r", Help::NotListed},
                                          {"lost\r", Help::NoTickerFile},
                                          {"xyz\r", Help::NoTickerData}}) {
        console.type(ticker);
        expect_help(message);
    }
    run();
}

TEST_F(VolatilityScreenTest, TheRunForAllTickersSavesOrLogsEach) {
    add_ticker({.symbol = "EMPTY", .root = "EMP", .closes = {}});
    add_ticker({.symbol = "LOST", .root = "LST"});
    add_ticker({.symbol = "PLAIN", .root = "", .closes = kCloses27});
    add_ticker({.symbol = "WILD", .root = "WLD", .closes = {10, 20, 10, 20}});
    add_ticker({.closes = kCloses27});
    fil_delete(tkr_file_path("LOST", PriceFormat::Ticker));

    // An empty ticker stands for the whole list. PLAIN has no options and keeps its 30 without a
    // log entry; WILD, which doubles and halves, comes to over 1,200 percent and is logged.
    console.type("\r").then(shows("Ticker: ALL TICKERS")).type("\r\r");
    expect_help(Help::NoTickerData);
    expect_help(Help::NoTickerFile);
    opt_run_volatility_screen();

    EXPECT_EQ(file_bytes(kErrorLogName),
              "Compute Volatility: EMPTY-...check data or range of dates.\r\n"
              "Compute Volatility: LOST-...check data or range of dates.\r\n"
              "Compute Volatility: WILD-...check data or range of dates.\r\n");
    EXPECT_EQ(stored("PLAIN") + stored("WILD") + stored("XYZ"), "303027");
}

TEST_F(VolatilityScreenTest, EscStopsTheRun) {
    add_ticker({.symbol = "ABC", .root = "ABC", .closes = kCloses27});
    add_ticker({.closes = kCloses27});
    // The Esc comes during the run, when ABC is saved already and XYZ is not.
    console.type("\r\r\r").interrupt(Key::Esc, 1);
    opt_run_volatility_screen();
    EXPECT_EQ(stored("ABC") + stored("XYZ"), "2730");
}

}  // namespace
}  // namespace zqr::test
