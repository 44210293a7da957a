/*
 * Checks the ticker list on disk, the lookup that decides whether a ticker's options can be
 * priced, the prompt for the pricing day and the small settings files. The tests work on real
 * files and compare their bytes, while a scripted console supplies the keys and the messages
 * expected on the screen, in the order in which the code asks for them. The fixture's ticker
 * record reaches the disk through store_ticker, so a changed field has no effect on a lookup
 * before that call.
 */
#include "optmodel/option_settings.h"
#include "optmodel/pricing_day.h"
#include "tests/optmodel/listed_ticker.h"

namespace zqr::test {
namespace {

class TickerList : public ListedTickerTest {
protected:
    static LookupOutcome look_up(std::string_view symbol = "ACME",
                                 CheckVolatility check = CheckVolatility::Yes) {
        return opt_lookup_ticker(symbol, check).outcome;
    }

    std::string records = prm_data_path(DataDirectory::Ticker, "TICLIST.DAT");
    std::string last_use = prm_data_path(DataDirectory::Option, "voldate.dat");
};

TEST_F(TickerList, HasTheSharedLayoutAndKeepsTheFieldsOfOthers) {
    // Builds the 128 bytes of one record. The character passed as other fills the stretches at
    // offsets 46, 56 and 92 that an update must leave alone, and the volatility takes the three
    // bytes at offset 80. The s suffix is needed because a plain literal would end at its first
    // zero byte.
    const auto record = [](char other, const std::string& volatility) {
        return "ACME\0\0\0\0Acme Works"s + std::string(25, '\0') + "SFD" + std::string(8, other) + "YA" +
               std::string(8, other) + "ACM03/15/951.20\0"s + volatility + "03/01/95H" +
               std::string(36, other);
    };
    EXPECT_EQ(file_bytes(records).substr(0, 128), record('\0', "30\0"s));

    write_file(records, record('x', " 30"));
    // Neither a volatility of 0 nor a symbol that is not in the list changes the file, yet both
    // calls report success.
    ASSERT_TRUE(opt_update_ticlist("ACME", {.volatility_percent = 0}));
    ASSERT_TRUE(opt_update_ticlist("OTHER", {.volatility_percent = 50}));
    EXPECT_EQ(file_bytes(records), record('x', " 30"));

    ASSERT_TRUE(opt_update_ticlist("ACME", {.volatility_percent = 125}));
    EXPECT_EQ(file_bytes(records), record('x', "125"));
    // The volatility is kept twice: as text in the list and as a two-byte number, low byte first,
    // in the ticker's price file. 125 is 7D 00.
    EXPECT_EQ(file_bytes(path).substr(498, 2), hex("7D 00"));
}

TEST_F(TickerList, TheLookupTellsWhatIsMissing) {
    const TickerLookup found = opt_lookup_ticker("ACME", CheckVolatility::Yes);
    EXPECT_EQ(found.outcome, LookupOutcome::Found);
    EXPECT_DOUBLE_EQ(found.record.volatility(), 0.3);
    EXPECT_DOUBLE_EQ(found.record.annual_dividend(), 1.2);
    EXPECT_EQ(found.record.dividend_day(), kMarketDate);
    // A record without a dividend date gives -9999, which has to be told apart from a real day.
    EXPECT_EQ(TiclistRecord{}.dividend_day(), -9999);
    // The whole symbol has to match; being the beginning of ACME is not enough.
    EXPECT_EQ(look_up("ACM"), LookupOutcome::NotListed);

    ticker.volatility_text = "0";
    store_ticker();
    EXPECT_EQ(look_up("ACME", CheckVolatility::No), LookupOutcome::Found);
    console.then(shows("has no volatility")).press(Key::Esc);
    EXPECT_EQ(look_up(), LookupOutcome::NoVolatility);

    // The volatility is still 0 here and no message is scripted, so this also fixes the order of
    // the checks: the options flag comes before the volatility. The deleted price file below is
    // likewise noticed first.
    ticker.options_flag = 'N';
    store_ticker();
    EXPECT_EQ(look_up(), LookupOutcome::NoOptions);

    ticker.options_flag = 'Y';
    store_ticker();
    fil_delete(path);
    EXPECT_EQ(look_up(), LookupOutcome::NoPriceFile);
}

TEST_F(TickerList, RemindsAfterMoreThan30Days) {
    // The date in the file stays month/day/year whatever order is set for the screen.
    settings().date_order = {{'D', 'M', 'Y'}, '.'};
    // From February 13 to March 15 is exactly 30 days, which passes silently and renews the stored
    // date; February 12 makes 31 and brings the reminder, though the ticker is still found.
    write_file(last_use, "02/13/95");
    EXPECT_EQ(look_up(), LookupOutcome::Found);
    EXPECT_EQ(file_bytes(last_use), "03/15/95");

    write_file(last_use, "02/12/95");
    console.then(shows("more than 30")).press(Key::Esc);
    EXPECT_EQ(look_up(), LookupOutcome::Found);
}

using PricingDay = ListedTickerTest;

TEST_F(PricingDay, TakesATradingDayWithinAHistoricalFile) {
    DayNumber day = 0;
    console.then(shows("03/15/95")).press(Key::F1).then(shows("A weekend or a holiday")).press(Key::Esc);
    // February 28 and March 16 do not end the prompt, as they lie outside the span from March 1 to
    // the market date. March 11 is a Saturday and is taken as Friday the 10th.
    console.type("022895").type("031695").type("031195");
    EXPECT_TRUE(opt_ask_pricing_day("ACM", ProposedDay::MarketDate, day));
    EXPECT_EQ(day, date(1995, 3, 10));
    EXPECT_EQ(screen_at(1, 23, 8), "03/10/95");

    // No key is scripted, so this call succeeds without asking, and the day keeps its earlier
    // value.
    EXPECT_TRUE(opt_ask_pricing_day("X", ProposedDay::MarketDate, day));
    EXPECT_EQ(day, date(1995, 3, 10));

    console.then(shows("03/01/95")).press(Key::Esc);
    EXPECT_FALSE(opt_ask_pricing_day("ACM", ProposedDay::LastWithPrices, day));
    // Leaving with Esc does not preserve the caller's day: it becomes the market date.
    EXPECT_EQ(day, kMarketDate);
}

TEST_F(PricingDay, TakesAnyDayUpToTheMarketDateForACurrentFile) {
    turn_current();
    DayNumber day = 0;
    console.type("010395");
    EXPECT_TRUE(opt_ask_pricing_day("ACM", ProposedDay::MarketDate, day));
    EXPECT_EQ(day, date(1995, 1, 3));

    // A day after the market date is not refused here but brought back to it, unlike in a
    // historical file.
    console.type("060195");
    EXPECT_TRUE(opt_ask_pricing_day("ACM", ProposedDay::MarketDate, day));
    EXPECT_EQ(day, kMarketDate);
}

using OptionSettings = SuiteTest;

TEST_F(OptionSettings, KeepNoTailOfAnOlderText) {
    const std::string rate_file = prm_data_path(DataDirectory::Option, "interate.dat");
    EXPECT_EQ(opt_read_interest_rate(), 4.3);
    opt_write_interest_rate(10.25);
    EXPECT_DOUBLE_EQ(opt_read_interest_rate(), 10.25);
    opt_write_interest_rate(4.3);
    // Four characters replace the five of 10.25; without cutting the file, it would read 4.305.
    EXPECT_EQ(file_bytes(rate_file), "4.30");
    opt_write_interest_rate(0);
    // A rate of 0 is not handed back: the read gives 4.3, as it did before a rate was written.
    EXPECT_EQ(opt_read_interest_rate(), 4.3);

    EXPECT_EQ(opt_read_setting(SettingsFileKind::StrategyFlags), "");
    opt_write_setting(SettingsFileKind::StrategyFlags, "AAIA");
    // This text is stored with a closing zero byte, which the rate file does not have and the read
    // takes off again.
    EXPECT_EQ(file_bytes(prm_data_path(DataDirectory::Option, "strategy.dat")), "AAIA\0"s);
    EXPECT_EQ(opt_read_setting(SettingsFileKind::StrategyFlags), "AAIA");
}

}  // namespace
}  // namespace zqr::test
