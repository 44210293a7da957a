/*
 * Updates stored positions from price files and option quotes that each test writes first, then
 * compares current, high, low and the last update day. An update walks the trading days from the
 * record's last update to the market date, and days without a price go to the error log instead of
 * stopping it. Single records are passed in and returned, while the parts of a strategy are read
 * from and written back to the transactions file under the position's number. The market date is a
 * Wednesday, and the other days are calendar-day offsets from it.
 */
#include "pfstore/price_update.h"

#include <algorithm>
#include <array>
#include <vector>

#include "lib/calendar/day_number.h"
#include "lib/files/error_log.h"
#include "lib/files/file_access.h"
#include "lib/settings/settings.h"
#include "pfstore/option_info.h"
#include "pfstore/stops.h"
#include "tests/support/file_fault.h"
#include "tests/support/market_fixture.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

constexpr DayNumber kFriday = kMarketDate - 5, kMonday = kMarketDate - 2, kTuesday = kMarketDate - 1;

// The last update is set to the opening day so that the first update starts there. reset_prices
// has to come after the price is set, since it makes current, high and low equal to it.
TransactionRecord opened_on(DayNumber day, char kind, char issue, std::string ticker, double price) {
    TransactionRecord record{.date = day,
                             .kind = TransactionKind{kind},
                             .issue = SecurityType{issue},
                             .ticker = std::move(ticker),
                             .price = price,
                             .last_update = day};
    record.reset_prices();
    return record;
}

TransactionRecord opened_on_friday(char kind, char issue, std::string ticker, double price) {
    return opened_on(kFriday, kind, issue, std::move(ticker), price);
}

// Current, high, low and the last update day.
auto has_prices(double current, double high, double low, DayNumber day) {
    // Compares the four fields as one tuple and exactly, so a mismatch shows them together.
    return ::testing::ResultOf(
        [](const TransactionRecord& r) { return std::tuple(r.current, r.high, r.low, r.last_update); },
        std::tuple(current, high, low, day));
}

class PriceUpdateTest : public SuiteTest {
protected:
    // Works on a copy and returns it, so the caller's record stays as it was and can be compared
    // with the result. The days reported by the callback pile up in priced_days over several
    // calls; a test that looks at them twice has to clear them in between.
    TransactionRecord updated(TransactionRecord record) {
        EXPECT_TRUE(
            pm_update_position_prices(record, file, [&](DayNumber day) { priced_days.push_back(day); }));
        return record;
    }

    // The April 50 call, quoted from the day before the purchase on, but not on Tuesday.
    static void add_call(std::string_view symbol, std::string_view code_root) {
        list_options(symbol, {quote(code_root, 4, OptionType::Call, 50)});
        // The bid of 9 on the day before the purchase is a trap: if it were read, it would show up
        // as the high.
        for (const auto& [day, bid] :
             {std::pair<DayNumber, double>{kFriday - 1, 9}, {kFriday, 2}, {kMonday, 4}, {kMarketDate, 3}}) {
            add_quotes(symbol, day, {quote(code_root, 4, OptionType::Call, 50, bid, bid + 0.25)});
        }
    }

    IndexedFile file = pm_open_transactions(pm_transactions_name("MAIN")).value();
    std::vector<DayNumber> priced_days;
};

TEST_F(PriceUpdateTest, StockFollowsTheClosesOfTradingDays) {
    // The closes end on the market date: 99 on Thursday, 48 on Friday, 53 on Monday, none on
    // Tuesday and 51 today. The 99 precedes the purchase and must not become the high.
    add_ticker({.closes = {99, 48, 53, 0, 51}});
    const TransactionRecord stock = updated(opened_on_friday('B', 'S', "XYZ", 50));
    EXPECT_THAT(stock, has_prices(51, 53, 48, kMarketDate));
    EXPECT_EQ(stock.storage_type, PriceType::TwoDecimals);
    EXPECT_THAT(priced_days, ElementsAre(kFriday, kMonday, kMarketDate));
    // The weekend is passed over silently; Tuesday, a trading day without a close, is logged.
    EXPECT_EQ(file_bytes(kErrorLogName), "Zovozi Dazeviv:  XYZ 03/14/95 no data exists - Ignored\r\n");

    priced_days.clear();
    updated(stock);
    // The day of the last update is priced again, as its close may have changed since.
    EXPECT_THAT(priced_days, ElementsAre(kMarketDate));

    settings().market_date = kMonday;
    // With the market date set back to Monday, the current price and the last update follow it
    // back, while high and low stay.
    EXPECT_THAT(updated(stock), has_prices(53, 53, 48, kMonday));
}

TEST_F(PriceUpdateTest, OptionTakesThePriceThatWouldCloseIt) {
    add_ticker();
    add_call("XYZ", "XYZ");
    // In the code XYZDJ, D is the fourth month for a call and J, the tenth letter, the strike of
    // 10 times 5. A bought option is closed at the bid, so it takes 2, 4 and 3; the sold one below
    // takes the asks, 0.25 higher.
    const TransactionRecord bought = updated(opened_on_friday('B', 'E', "XYZDJ", 2.5));
    EXPECT_THAT(bought, has_prices(3, 4, 2, kMarketDate));
    EXPECT_EQ(bought.display_type, PriceType::TwoDecimals);
    EXPECT_THAT(file_bytes(kErrorLogName), HasSubstr("XYZDJ 03/14/95 no data exists - Ignored"));
    EXPECT_THAT(updated(opened_on_friday('S', 'E', "XYZDJ", 2.5)), has_prices(3.25, 4.25, 2.25, kMarketDate));

    // The next update does not reach back to the days before the purchase.
    EXPECT_EQ(updated(bought), bought);
}

// 10 calls bought on Friday at 2 7/16, for 2,437.50, are bid 3 and asked 3 3/8 today. A held leg counts as
// bought, so both are worth 3,000.00 at the bid, and the stop keeps half the gain: 2,718.75.
TEST_F(PriceUpdateTest, AHeldLegIsUpdatedAtTheBidAsABoughtOne) {
    add_ticker();
    list_options("XYZ", {quote("XYZ", 4, OptionType::Call, 50)});
    add_quotes("XYZ", kMarketDate, {quote("XYZ", 4, OptionType::Call, 50, 3, 3.375)});
    // The fixture's file is moved into the account, so from here on the test has to use
    // account.transactions.
    OpenAccount account{standard_account(), std::move(file)};
    for (const char kind : {'B', 'H'}) {
        SCOPED_TRACE(kind);
        TransactionRecord leg = opened_on_friday(kind, 'E', "XYZDJ", 2.4375);
        leg.quantity = 10;
        leg.units = 100;
        // The second round stores its leg under the same number and so replaces the first.
        ASSERT_TRUE(pm_store_strategy_legs(account.transactions, 1000, {.legs = {leg}}));
        TransactionRecord header = opened_on_friday('P', '\0', "SPREAD", 2437.5);
        header.number = 1000;
        header.stop_type = StopType::Variable;
        header.quantity = header.units = 1;

        // The order matters: the update stores new prices in the legs, and the evaluation then
        // values the position from those stored legs.
        ASSERT_TRUE(pm_update_position_prices(header, account.transactions));
        ASSERT_TRUE(pm_evaluate_position(header, account));
        // Taken at the ask, the leg would show 3.375 and the position 3375.
        EXPECT_EQ(pm_read_strategy_legs(account.transactions, 1000).value().legs[0].current, 3);
        EXPECT_THAT(header, has_prices(3000, 3000, 2437.5, kMarketDate));
        EXPECT_EQ(header.stop, 2718.75);
        EXPECT_EQ(header.action, "HP");
    }
}

TEST_F(PriceUpdateTest, IndexOptionIsFoundUnderItsOtherRootAndKeepsItsPriceTypes) {
    // The ticker's own root is OEX while its option is quoted under OEZ, so the underlying cannot
    // be had by cutting the month and strike letters off the code.
    add_ticker({.symbol = "OEX", .kind = TickerKind::Index, .root = "OEX"});
    add_call("OEX", "OEZ");
    const OptionInfoRec info = pm_read_option_info("OEZDJ");
    EXPECT_EQ(std::tuple(info.underlying, info.listed, info.option.key.strike()),
              std::tuple("OEX"s, true, 50));
    EXPECT_FALSE(pm_read_option_info("OEZDK").listed);

    const TransactionRecord call = updated(opened_on_friday('B', 'I', "OEZDJ", 2.5));
    EXPECT_EQ(call.current, 3);
    // The equity option above was given two decimals; an index option keeps the type it came with.
    EXPECT_EQ(call.display_type, PriceType::None);
}

TEST_F(PriceUpdateTest, StrategyStoresItsPartsAndPassesOverOneThatFails) {
    add_ticker();
    add_call("XYZ", "XYZ");
    // The first leg has no quotes file and keeps its price and its old date. That stops neither
    // the second leg nor the underlying, and the position itself still moves on to the market
    // date.
    ASSERT_TRUE(pm_store_strategy_legs(
        file, 1000,
        {.legs = {opened_on_friday('B', 'E', "ABCDJ", 1), opened_on_friday('S', 'E', "XYZDJ", 2.5)},
         .underlying = opened_on_friday('B', 'S', "XYZ", 49)}));
    // The record carries just a number and a kind; its parts are found in the file by that number.
    EXPECT_EQ(updated({.number = 1000, .kind = TransactionKind::Position}).last_update, kMarketDate);

    const StrategyLegs strategy = pm_read_strategy_legs(file, 1000).value();
    EXPECT_THAT(strategy.legs[0], has_prices(1, 1, 1, kFriday));
    EXPECT_THAT(strategy.legs[1], has_prices(3.25, 4.25, 2.25, kMarketDate));
    EXPECT_THAT(strategy.underlying, has_prices(50, 50, 49, kMarketDate));
    EXPECT_THAT(file_bytes(kErrorLogName), HasSubstr("DO_ABC.DAT 03/15/95 file not found"));
}

// The February options expired on Friday the 17th. Their codes are quoted again afterwards, as when a later
// series gives them. XYZBJ, the February 50 call, is listed; XYZBK, the 55 call, is not; XYZBL, the 60 call,
// was rolled over to May as XYZEL, so that its code is no longer listed; XYZBM, the 65 call, has no quote on
// the expiry. XYZCJ, the March 50 call, expires two days after the market date.
class ExpiredOptionTest : public PriceUpdateTest {
protected:
    static constexpr DayNumber kOpened = kMarketDate - 33, kExpiry = kMarketDate - 26;
    static constexpr DayNumber kAfterTheHoliday = kMarketDate - 22;

    void SetUp() override {
        PriceUpdateTest::SetUp();
        // Ties the offsets to real dates, February 10, 17 and 21, because the expected prices and
        // counts below depend on them. Monday the 20th was a market holiday.
        ASSERT_EQ(
            std::tuple(day_from_date(10, 2, 1995), day_from_date(17, 2, 1995), day_from_date(21, 2, 1995)),
            std::tuple(kOpened, kExpiry, kAfterTheHoliday));
        add_ticker();
        // Lists the February 50, the March 50 and the May 60, although the quotes below also cover
        // February strikes of 55, 60 and 65.
        list_options("XYZ", {quote("XYZ", 2, OptionType::Call, 50), quote("XYZ", 3, OptionType::Call, 50),
                             quote("XYZ", 5, OptionType::Call, 60)});
        for (const auto& [day, bid] : {std::pair<DayNumber, double>{kOpened, 2},
                                       {kExpiry, 1},
                                       {kAfterTheHoliday, 1.5},
                                       {kFriday, 4},
                                       {kMarketDate, 3}}) {
            OptionPriceTable quotes;
            for (const auto& [month, strike] : {std::pair{2, 50}, {2, 55}, {2, 60}, {2, 65}, {3, 50}}) {
                if (strike == 65 && day == kExpiry) continue;
                quotes.push_back(quote("XYZ", month, OptionType::Call, strike, bid, bid + 0.25));
            }
            add_quotes("XYZ", day, quotes);
        }
    }

    // The lines of the error log.
    static std::size_t logged() {
        // The log appears with its first entry, so a missing file counts as no lines. Since it
        // grows through a test, callers compare counts from before and after.
        return fil_exists(kErrorLogName) ? std::ranges::count(file_bytes(kErrorLogName), '\n') : 0;
    }
};

TEST_F(ExpiredOptionTest, OptionTakesNoQuoteAfterItsExpiryAndIsThenDone) {
    struct Case {
        std::string_view why;
        std::string code;
        char kind;
        DayNumber opened;
        double current, high, low;
        DayNumber last_update;
        std::size_t days_without_quotes;
    };
    // The last number counts trading days without a quote. February 10 to 17 has six, two of them
    // quoted, which leaves 4, or 5 when the expiry has no quote either. From February 21 to the
    // market date there are 17, three quoted, leaving 14; from February 10 on there are 23, five
    // quoted, leaving 18. The high of 2.5 is the opening price, which no bid or ask up to the
    // expiry exceeds.
    const std::array cases{
        Case{"listed, bought", "XYZBJ", 'B', kOpened, 1, 2.5, 1, kExpiry, 4},
        Case{"listed, held", "XYZBJ", 'H', kOpened, 1, 2.5, 1, kExpiry, 4},
        Case{"listed, sold at the ask", "XYZBJ", 'S', kOpened, 1.25, 2.5, 1.25, kExpiry, 4},
        Case{"not listed", "XYZBK", 'B', kOpened, 1, 2.5, 1, kExpiry, 4},
        Case{"its code rolled over to May", "XYZBL", 'B', kOpened, 1, 2.5, 1, kExpiry, 4},
        Case{"no quote on the expiry", "XYZBM", 'B', kOpened, 2, 2.5, 2, kExpiry, 5},
        Case{"opened after it, so next year's", "XYZBJ", 'B', kAfterTheHoliday, 3, 4, 1.5, kMarketDate, 14},
        Case{"expiring after the market date", "XYZCJ", 'B', kOpened, 3, 4, 1, kMarketDate, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::size_t lines = logged();
        const TransactionRecord once = updated(opened_on(c.opened, c.kind, 'E', c.code, 2.5));
        EXPECT_THAT(once, has_prices(c.current, c.high, c.low, c.last_update));
        EXPECT_EQ(logged() - lines, c.days_without_quotes);
        // A second update has to change nothing and log nothing: an expired option does not search
        // the days after its expiry again.
        EXPECT_EQ(updated(once), once);
        EXPECT_EQ(logged() - lines, c.days_without_quotes);
    }

    // As an update that went on past the expiry left it: its prices are no longer known.
    TransactionRecord stored = opened_on(kOpened, 'B', 'E', "XYZBJ", 2.5);
    stored.current = stored.high = 4;
    stored.low = 1;
    stored.last_update = kFriday;
    const std::size_t lines = logged();
    // The date is set back to the expiry, so that the option counts as done, but the prices stay
    // as stored.
    EXPECT_THAT(updated(stored), has_prices(4, 4, 1, kExpiry));
    EXPECT_EQ(logged(), lines);
}

// The legs of a strategy are updated as single options, and the position as a whole up to the market date.
TEST_F(ExpiredOptionTest, StrategyLegTakesNoQuoteAfterItsExpiry) {
    ASSERT_TRUE(pm_store_strategy_legs(
        file, 1000,
        {.legs = {opened_on(kOpened, 'B', 'E', "XYZBJ", 2.5), opened_on(kOpened, 'S', 'E', "XYZCJ", 2.5)},
         .underlying = opened_on(kOpened, 'B', 'S', "XYZ", 49)}));
    EXPECT_EQ(updated({.number = 1000, .kind = TransactionKind::Position}).last_update, kMarketDate);

    const StrategyLegs strategy = pm_read_strategy_legs(file, 1000).value();
    EXPECT_THAT(strategy.legs[0], has_prices(1, 2.5, 1, kExpiry));
    // The March leg was sold and takes the asks, which run 2.25, 1.25, 1.75, 4.25 and 3.25.
    EXPECT_THAT(strategy.legs[1], has_prices(3.25, 4.25, 1.25, kMarketDate));
    EXPECT_THAT(strategy.underlying, has_prices(50, 50, 49, kMarketDate));

    const std::string transactions = pm_transactions_name("MAIN") + ".DAT", log = file_bytes(kErrorLogName);
    const std::string stored = file_bytes(transactions);
    EXPECT_EQ(updated({.number = 1000, .kind = TransactionKind::Position}).last_update, kMarketDate);
    // Comparing the whole file shows that a repeated update leaves the stored parts as they are,
    // byte for byte.
    EXPECT_EQ(file_bytes(transactions), stored);
    EXPECT_EQ(file_bytes(kErrorLogName), log);
}

TEST_F(PriceUpdateTest, InactiveAndUnknownTickersKeepTheirPrices) {
    add_ticker();
    PriceFile prices = tkr_open_price_file("XYZ", Quiet::No).value();
    prices.header.status = 'I';
    ASSERT_TRUE(tkr_write_ticker_header(prices, {}));
    auto list = opt_open_list(opt_list_name("XYZ")).value();
    // The strike in the key is in hundredths, so 5000 is the 50 that J stands for.
    ASSERT_TRUE(opt_store_option(
        list, {.code = "XYZDJ", .key = {4, OptionType::Call, 5000}, .status = OptionStatus::Inactive}));

    // The last update stays on Friday for the three records, so a later update starts from there
    // again. The inactive stock is passed over without a log entry; the other two log a single
    // line, not one for each day.
    for (const auto& [issue, ticker] : {std::pair{'S', "XYZ"}, {'E', "XYZDJ"}, {'X', "NONE"}}) {
        EXPECT_THAT(updated(opened_on_friday('B', issue, ticker, 7)), has_prices(7, 7, 7, kFriday));
    }
    EXPECT_EQ(file_bytes(kErrorLogName),
              "Zovozi Dazeviv:  XYZDJ 03/15/95 option is inactive - Ignored\r\n"
              "Zovozi Dazeviv:  NONE 03/15/95 ticker not found - Ignored\r\n");
}

TEST_F(PriceUpdateTest, FileErrorEndsAStocksUpdate) {
    // The prices end in early January, so the file has to be extended before Friday's close can be
    // looked up.
    add_ticker({.closes = {50, 50}, .last_day = kTuesday - 70});
    const FileFault fault(1);  // the price file cannot be extended
    console.press(Key::Enter);
    // The fault costs one key press and one log line, dated Friday, the first day tried; the days
    // after it are not attempted. The update as a whole still reports success.
    EXPECT_THAT(updated(opened_on_friday('B', 'S', "XYZ", 7)), has_prices(7, 7, 7, kFriday));
    EXPECT_EQ(file_bytes(kErrorLogName), "Zovozi Dazeviv:  XYZ 03/10/95 error reading data - Ignored\r\n");
}

}  // namespace
}  // namespace zqr::test
