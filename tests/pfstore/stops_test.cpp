/*
 * Checks how a position is judged against its stop: pm_evaluate_position sets the stop, the
 * action, the profit and the returns from the current price and the best price so far. Single
 * share records are built in memory and returned changed, while a spread has its legs and
 * underlying stored in the transactions file first, because the evaluation reads them from there.
 * The cases sit on or just beside the limits, where a changed comparison or rounding shows up
 * first.
 */
#include "pfstore/stops.h"

#include "lib/prices/trend_lines.h"
#include "lib/settings/settings.h"
#include "tests/support/market_fixture.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using Kind = TransactionKind;

// 100 shares at 50, traded on the market date.
TransactionRecord shares(Kind kind, StopType stop_type, double current) {
    return {.date = kMarketDate,
            .kind = kind,
            .stop_type = stop_type,
            .ticker = "XYZ",
            .quantity = 100,
            .price = 50,
            .current = current,
            .high = 50,
            .low = 50,
            .units = 1,
            .last_update = kMarketDate};
}

// A line through two days at the same price has that price on other days too, so the expected
// stops do not depend on the date.
TrendLine level(float price) {
    return {100, price, 200, price};
}

class StopsTest : public SuiteTest {
protected:
    TransactionRecord evaluated(TransactionRecord record) {
        EXPECT_TRUE(pm_evaluate_position(record, account));
        return record;
    }

    // Long 2 calls at 5 and short 1 at 2, bought for 700, with a range of 90 to 110 on the underlying.
    TransactionRecord evaluated_spread(StopType stop_type, double underlying_price) {
        // The underlying has no kind of its own: its price is watched against the range but does
        // not count in the position's worth. The legs alone give 2 * 5 * 100 - 1 * 2 * 100 = 800.
        StrategyLegs strategy{.underlying = shares(Kind::None, StopType::None, underlying_price)};
        strategy.underlying.stop = 90;
        strategy.underlying.second_stop = 110;
        strategy.legs[0] = {.kind = Kind::Buy, .ticker = "XYZDJ", .quantity = 2, .current = 5, .units = 100};
        // The second place is left empty on purpose, so that a gap between the legs has to be
        // passed over.
        strategy.legs[2] = {.kind = Kind::Sell, .ticker = "XYZDK", .quantity = 1, .current = 2, .units = 100};
        EXPECT_TRUE(pm_store_strategy_legs(account.transactions, 1000, strategy));
        return evaluated({.number = 1000,
                          .kind = Kind::Position,
                          .stop_type = stop_type,
                          .ticker = "BLSPRD",
                          .quantity = 1,
                          .price = 700,
                          .cost = 700,
                          .high = 700,
                          .low = 700,
                          .units = 1});
    }

    OpenAccount account{standard_account(), pm_open_transactions(pm_transactions_name("MAIN")).value()};
};

TEST_F(StopsTest, VariableStopTrailsOnceTheGainIsLargeEnough) {
    // The first stop lies 10% from the price of 50, at 45 for a purchase and 55 for a short sale.
    // A best price of 60, a gain of 20%, does not move it yet; 70 does, and half the gain is kept:
    // 50 + 20 / 2 = 60. A price exactly at the stop still holds.
    const struct {
        Kind kind;
        double best, current, stop;
        const char* action;
    } cases[] = {
        {Kind::Buy, 55, 44, 45, "S "},  {Kind::Buy, 60, 45, 45, "H "},  {Kind::Buy, 70, 61, 60, "H "},
        {Kind::Sell, 45, 54, 55, "HS"}, {Kind::Sell, 30, 40, 40, "HS"}, {Kind::Sell, 30, 41, 40, "CS"},
    };
    for (const auto& c : cases) {
        TransactionRecord record = shares(c.kind, StopType::Variable, c.current);
        (c.kind == Kind::Buy ? record.high : record.low) = c.best;
        record = evaluated(record);
        EXPECT_DOUBLE_EQ(record.stop, c.stop) << c.best;
        EXPECT_EQ(record.action, c.action) << c.best;
    }
}

// Prices and percentages exactly at a threshold or a stop, where binary fractions fall just beside them.
TEST_F(StopsTest, VariableStopIsExactAtItsThresholds) {
    // An initial stop of 0.85 puts a purchase's stop at 42.5 and a short sale's at 57.5. With 0.6
    // of the gain protected, a high of 57.7 gives 50 + 0.6 * 7.7 = 54.62.
    const AccountRec small{
        .code = "SMALL", .initial_stop = 0.85, .protected_gain = 0.6, .trailing_start = 0.15};
    const struct {
        const AccountRec& account;
        Kind kind;
        double best, current, stop;
        const char* action;
    } cases[] = {
        // A gain of exactly 15 % does not trail yet, and a short sale at its stop holds.
        {small, Kind::Buy, 57.5, 50, 42.5, "H "},
        {small, Kind::Sell, 50, 57.5, 57.5, "HS"},
        // At a trailing stop of 50 + 60 % of the gain.
        {small, Kind::Buy, 57.7, 54.62, 54.62, "H "},
        {small, Kind::Sell, 42.3, 45.38, 45.38, "HS"},
        {account.account, Kind::Buy, 60, 45, 45, "H "},
        {account.account, Kind::Sell, 50, 55, 55, "HS"},
        {account.account, Kind::Buy, 60.02, 55.01, 55.01, "H "},
        {account.account, Kind::Sell, 39.98, 44.99, 44.99, "HS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.account.code << ' ' << c.best << ' ' << c.current);
        TransactionRecord record = shares(c.kind, StopType::Variable, c.current);
        (c.kind == Kind::Buy ? record.high : record.low) = c.best;
        OpenAccount open{c.account, pm_open_transactions(pm_transactions_name(c.account.code)).value()};
        ASSERT_TRUE(pm_evaluate_position(record, open));
        // Compared without a tolerance, because a stop that is off by the last binary digit would
        // turn a hold at the stop into a sale.
        EXPECT_EQ(record.stop, c.stop);
        EXPECT_EQ(record.action, c.action);
    }
}

TEST_F(StopsTest, ProfitAndReturns) {
    // 100 shares at 45.25 less 25 in fees and 4000 in cost leave 500, or 12.5%, which rounds to
    // 13; a loss rounds away from zero as well. The yearly figure fits a year of 360 days with the
    // opening day counted, cut to a whole number: 12.5 * 360 / 100 is 45, and -12.5 * 360 / 7
    // gives -642. A cost of 0, or a trade dated tomorrow, which makes the day count 0, gives 0
    // instead of a division by zero. Larger results stop at the limits of a 16-bit number.
    const struct {
        Kind kind;
        double current, fees, cost;
        int days_ago;
        double profit;
        int percent, annual_percent;
    } cases[] = {
        {Kind::Buy, 45.25, 25, 4000, 99, 500, 13, 45},  {Kind::Sell, 44.75, 25, 4000, 6, -500, -13, -642},
        {Kind::Buy, 45, 0, 4000, -1, 500, 13, 0},       {Kind::Buy, 45, 0, 0, 0, 4500, 0, 0},
        {Kind::Buy, 100, 0, 5000, 0, 5000, 100, 32767}, {Kind::Sell, 1000, 0, 100, 0, -99900, -32768, -32768},
    };
    for (const auto& c : cases) {
        TransactionRecord record = shares(c.kind, StopType::Fixed, c.current);
        record.fees = c.fees;
        record.cost = c.cost;
        record.date = day_add(kMarketDate, -c.days_ago);
        record = evaluated(record);
        EXPECT_EQ(record.profit, c.profit);
        EXPECT_EQ(record.return_percent, c.percent);
        EXPECT_EQ(record.annual_return_percent, c.annual_percent);
    }
}

TEST_F(StopsTest, StrategyIsWorthItsLegsAndWatchesItsRange) {
    const TransactionRecord spread = evaluated_spread(StopType::Variable, 100);
    EXPECT_EQ(std::tuple(spread.current, spread.high, spread.low, spread.profit),
              std::tuple(800, 800, 700, 100));

    // Type 'B' acts at 110 and holds at 111 and 89, outside the range; type 'O' acts at either end
    // and holds between them. The stop shown is the end nearer to the price, and at 100, equally
    // far from both, it is 110.
    const std::tuple<char, double, const char*, double> cases[] = {
        {'B', 110, "CP", 110}, {'B', 111, "HP", 110}, {'B', 89, "HP", 90},
        {'O', 110, "CP", 110}, {'O', 100, "HP", 110}, {'O', 90, "CP", 90},
    };
    for (const auto& [type, price, action, stop] : cases) {
        const TransactionRecord header = evaluated_spread(StopType{type}, price);
        EXPECT_EQ(header.action, action) << type << price;
        EXPECT_EQ(header.stop, stop) << type << price;
    }
}

TEST_F(StopsTest, TrendLineStopActsOnACrossingSinceThePreviousClose) {
    // The close before today is 50, between the two lines. Today's stored 99 must not be used, as
    // the record brings its own current price.
    add_ticker({.closes = {50, 99}});
    ASSERT_TRUE(tkr_write_trend_lines({level(56), level(48)}, "XYZ"));
    // Being slightly past a line is not yet a crossing: 47.5 still holds against 48 and 47 sells,
    // while 58 holds against 56 and 59 sells. A break upwards is a signal too. At 52, equally far
    // from both lines, the lower one is the stop.
    const std::tuple<double, const char*, double> cases[] = {
        {49, "H ", 48}, {47.5, "H ", 48}, {47, "S ", 48}, {52, "H ", 48}, {58, "H ", 56}, {59, "S ", 56},
    };
    for (const auto& [current, action, stop] : cases) {
        const TransactionRecord record = evaluated(shares(Kind::Buy, StopType::TrendLine, current));
        EXPECT_EQ(record.action, action) << current;
        EXPECT_EQ(record.stop, stop) << current;
    }

    ASSERT_TRUE(tkr_write_trend_lines({level(48)}, "XYZ"));
    const TransactionRecord header = evaluated_spread(StopType::TrendLine, 40);
    EXPECT_EQ(std::tuple(header.action, header.stop, header.second_stop), std::tuple("CP"s, 48, 48));
    // The evaluation writes the new stop into the stored underlying as well, replacing the 90 it
    // was given.
    EXPECT_EQ(pm_get_transaction(account.transactions, {1000, KeySuffix::Underlying}).value().stop, 48);
}

TEST_F(StopsTest, PreviousCloseSkipsTheWeekend) {
    // The closes run from Friday to Wednesday, with none on Tuesday. The function gives the close
    // of the trading day before the one asked for, so Monday yields Friday's 41. For Wednesday
    // that is the missing Tuesday, and it does not reach further back to Monday's 42.
    add_ticker({.closes = {41, 42, 0, 44}});
    EXPECT_EQ(pm_close_on_day("XYZ", date(1995, 3, 13)), 41);
    EXPECT_EQ(pm_close_on_day("XYZ", kMarketDate), std::nullopt);
}

TEST_F(StopsTest, TickerWithoutPricesHasTheDefaults) {
    TransactionRecord record = shares(Kind::Buy, StopType::TrendLine, 50);
    // The old stop is set to show that it does not survive: without trend lines to work from, it
    // becomes 0 and the position holds.
    record.stop = 45;
    record = evaluated(record);
    EXPECT_EQ(std::tuple(record.action, record.stop), std::tuple("H "s, 0));

    settings().display_type = PriceType::FourDecimals;
    // Without a ticker to ask, the kind is taken to be a stock and the display type comes from the
    // settings.
    EXPECT_EQ(pm_set_price_types(record), TickerKind::Stock);
    EXPECT_EQ(record.display_type, PriceType::FourDecimals);
}

}  // namespace
}  // namespace zqr::test
