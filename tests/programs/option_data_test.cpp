/*
 * Tests the functions of ZQRMOD9A.EXE on one ticker with a short price history instead of the full
 * sample data. A test types its way through a form and then reads the option list, the day's
 * prices or the ticker record directly, so it checks what was stored and not only what was shown.
 * The first test needs two sessions in order: prices can be entered only after the series exists.
 */
#include "optmodel/option_list.h"
#include "optmodel/option_price_file.h"
#include "tests/support/market_fixture.h"
#include "tests/support/suite_test.h"
#include "tests/support/terminal_session.h"

namespace zqr::test {
namespace {

class OptionDataProgramTest : public SuiteTest {
protected:
    OptionDataProgramTest() {
        // The ticker is added and the settings written before a program is started, since it runs
        // as a separate process and reads them from file.
        add_ticker({.closes = {50, 50.5, 49.5, 50}});
        write_settings_file();
        link_programs();
    }
};

TEST_F(OptionDataProgramTest, CreatesASeriesAndTakesItsPrices) {
    TerminalSession list("./ZQRMOD9A.EXE T 560");
    list.wait_for("Enter ticker symbol").type("xyz\r").wait_for("option ticker code").press("C-j");
    list.wait_for("include month").press("Escape").wait_for("Enter call low");
    // Six empty answers keep the value offered in each field.
    for (int field = 0; field < 6; ++field) list.type("\r");
    list.wait_for("XYZCH")
        .type("xyzch")
        .wait_for("expiration month")
        .press("F8")
        .wait_for("option ticker code");
    list.press("Escape").wait_for("Enter ticker symbol").press("Escape").wait_for("Main Menu");
    EXPECT_EQ(opt_load_option_list("XYZ")->size(), 41);

    TerminalSession prices("./ZQRMOD9A.EXE T 579");
    prices.wait_for("Enter ticker symbol")
        .type("xyz\r")
        .wait_for("market date")
        .type("\r")
        .wait_for("bid price");
    prices.type("5\r").type("5.25\r").press("Escape").wait_for("market date");
    // A missing quote becomes a default entry, so the check never reads an empty optional.
    EXPECT_EQ(opt_lookup_day_prices(opt_price_file_path("XYZ"), kMarketDate, "XYZCI")
                  .value_or(OptionPriceEntry{})
                  .ask,
              5.25);
}

TEST_F(OptionDataProgramTest, ComputesAllVolatilitiesAndReturnsToTheMenu) {
    TerminalSession session("./ZQRMOD9A.EXE T 704");
    // The three empty answers name no ticker, and XYZ must still receive its volatility.
    session.wait_for("Compute Volatility").type("\r").type("\r").type("\r").wait_for("Main Menu");
    EXPECT_EQ(opt_lookup_ticker("XYZ", CheckVolatility::No).record.volatility_text, "27");
}

TEST_F(OptionDataProgramTest, AnUnknownFunctionOnlyStartsTheMenu) {
    TerminalSession("./ZQRMOD9A.EXE T 999").wait_for("Main Menu");
}

}  // namespace
}  // namespace zqr::test
