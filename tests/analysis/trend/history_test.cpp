/*
 * Writes small ticker and market files for a known span, loads them through the history loaders
 * and compares the result with figures worked out from the day of the month. Both writers read
 * span, so a test that wants another period changes it before writing. Loaded data lands in trend,
 * where prices and market are views of the same histories. Expected console messages are queued
 * before the call that shows them. Some tests also compare the files byte for byte, to see what a
 * load writes back.
 */
#include "analysis/trend/market_files.h"
#include "analysis/trend/trend.h"
#include "lib/calendar/market_calendar.h"
#include "tests/support/file_fault.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using namespace analysis;
using enum HistoryStatus;

// Daily histories are filled from the back, so the newest day sits here and older days lie at
// smaller indexes.
constexpr int kNewest = kHistoryDays - 1;
constexpr std::size_t kThirdDayOffset = 4;

class TrendHistory : public SuiteTest {
protected:
    // The close is the base plus the day of the month, and the volume a thousand times that day.
    void write_ticker(const std::string& symbol, double base, DayNumber without = 0) const {
        std::vector<DatedRecord> records;
        for (DayNumber day = span.first_day; day <= span.last_day; ++day) {
            // The default 0 matches no day of the span. The header still states the whole span, so
            // a day left out is a hole inside the file's own days.
            if (!day_is_trading_day(day) || day == without) continue;
            const int of_month = day_to_date(day).day;
            const double close = base + of_month;
            records.push_back({day, {close - 0.5, close + 1, close - 1, close, 1000 * of_month}});
        }
        const TickerHeaderRec header{.symbol = symbol,
                                     .name = "A name of more than thirty letters",
                                     .kind = TickerKind::Stock,
                                     .storage_type = PriceType::TwoDecimals,
                                     .options_flag = 'Y',
                                     .days = span};
        // ASSERT_TRUE needs a function returning void, and its failure leaves just this helper,
        // while the calling test runs on.
        ASSERT_TRUE(tkr_create_ticker_file(header, records));
    }

    // The advancing issues are the day of the month. Only even days give their total volume.
    void write_market(DayNumber without = 0) const {
        // INDU alone can miss a day. The bases keep the closes apart: INDU in the 4000s, NYA in
        // the 200s, SPX in the 400s.
        write_ticker("INDU", 4000, without);
        write_ticker("NYA", 200);
        write_ticker("SPX", 400);
        std::vector<DatedMarketRecord> records;
        for (DayNumber day = span.first_day; day <= span.last_day; ++day) {
            if (!day_is_trading_day(day)) continue;
            const auto of_month = static_cast<std::int16_t>(day_to_date(day).day);
            // On odd days the total is 0 and the tests expect the sum of the parts, 500 + 300 + 50
            // = 850. On even days the stated 900 counts.
            records.push_back({day, {of_month, 2, 3, 4, 5, 6, 500, 300, 50, of_month % 2 == 0 ? 900U : 0U}});
        }
        ASSERT_TRUE(mkt_create_file(span, records));
    }

    HistoryStatus load(const HistoryRequest& request) {
        return ana_load_price_history("ABC", request, prices);
    }

    // 51 trading days, from Tuesday 3 January.
    DaySpan span{.first_day = date(1995, 1, 3), .last_day = kMarketDate, .third_day = kMarketDate};
    TrendAnalysis trend;
    PriceHistory& prices = trend.histories.prices;
    MarketHistory& market = trend.histories.market;
};

TEST_F(TrendHistory, LeavesOutDaysWithoutACloseAndFillsUpWithEmptyOnes) {
    write_ticker("ABC", 50, date(1995, 3, 14));
    ASSERT_EQ(load({.last_day = kMarketDate}), Loaded);

    // The name comes back cut after 31 characters, before the mark in brackets is added.
    EXPECT_EQ(prices.name, "A name of more than thirty lett (O)");
    EXPECT_EQ(prices.day[kNewest], kMarketDate);
    EXPECT_EQ(prices.bars.close[kNewest], 65);
    EXPECT_EQ(prices.volume[kNewest], 15000);
    EXPECT_EQ(prices.day[kNewest - 1], date(1995, 3, 13));
    // Without 14 March, 50 of the 51 days remain, so 3 January lies at kNewest - 49 and opens at
    // 50 + 3 - 0.5. The entry before it has a date but a close of 0.
    EXPECT_EQ(prices.bars.open[kNewest - 49], 52.5);
    EXPECT_EQ(prices.day[kNewest - 50], date(1994, 12, 30));
    EXPECT_EQ(prices.bars.close[kNewest - 50], 0);

    // The lowest low is 50 + 1 - 1, on the first of a month. The zeros of the empty entries must
    // not pull the bottom down.
    EXPECT_EQ(prices.bars.chart.bottom, 50);
    EXPECT_FLOAT_EQ(prices.bars.chart.top, 85.7F);
    EXPECT_EQ(prices.largest_volume, 31000);
}

TEST_F(TrendHistory, EndsBeforeAHoliday) {
    write_ticker("ABC", 50);
    // 20 February 1995 is Presidents' Day, a Monday, so the history ends on the Friday before.
    ASSERT_EQ(load({.last_day = date(1995, 2, 20)}), Loaded);
    EXPECT_EQ(prices.day[kNewest], date(1995, 2, 17));
}

TEST_F(TrendHistory, GathersWeeks) {
    write_ticker("ABC", 50);
    write_market();
    const HistoryRequest request{.last_day = kMarketDate, .entry_count = 3, .period = HistoryPeriod::Weekly};
    ASSERT_EQ(load(request), Loaded);

    // 27 February to 3 March
    const PriceBars& bars = prices.bars;
    EXPECT_EQ(prices.day[0], date(1995, 3, 3));
    // The open is from 27 February (77 - 0.5), the high from the 28th (78 + 1), the low from 1
    // March (51 - 1) and the close from 3 March.
    EXPECT_THAT((std::array{bars.open[0], bars.high[0], bars.low[0], bars.close[0]}),
                ElementsAre(76.5, 79, 50, 53));
    // The first week sums to (27 + 28 + 1 + 2 + 3) x 1000 = 61000 and is kept as a tenth of that.
    // The unfinished week of 13 to 15 March is the third entry, and nothing follows it.
    EXPECT_THAT(std::span(prices.volume).first(4), ElementsAre(6100, 4000, 4200, 0));

    ASSERT_EQ(trd_load_histories(request, trend.histories), Loaded);
    EXPECT_EQ(market.spx.high[0], 429);
    EXPECT_EQ(market.breadth[2].advancing, 13 + 14 + 15);
    // The volume now comes from the market file and is the plain sum of the three days.
    EXPECT_EQ(prices.volume[2], 850 + 900 + 850);
}

TEST_F(TrendHistory, TellsItsFailuresApart) {
    // A quiet request shows no message, so no key press is queued for it.
    EXPECT_EQ(load({.last_day = kMarketDate, .quiet = Quiet::Yes}), NotOpened);
    console.then(shows("MKTDATA.DAT")).press(Key::Esc);
    EXPECT_EQ(trd_load_histories({.last_day = kMarketDate}, trend.histories), NotOpened);

    write_ticker("ABC", 50, span.first_day);
    write_market();
    EXPECT_EQ(load({.last_day = date(1994, 12, 30)}), BeforeFirstDay);
    // The header's span includes this day but the file has no prices for it, and the answer is the
    // same as for a day before the span.
    EXPECT_EQ(load({.last_day = span.first_day}), BeforeFirstDay);
    EXPECT_EQ(trd_load_histories({.last_day = date(1994, 12, 30)}, trend.histories), BeforeFirstDay);

    // With a span of one day the files do hold a close for the requested day, yet the result is
    // NoData.
    span.first_day = span.last_day;
    write_ticker("ABC", 50);
    write_market();
    EXPECT_EQ(load({.last_day = kMarketDate}), NoData);
    EXPECT_EQ(trd_load_histories({.last_day = kMarketDate}, trend.histories), NoData);
}

TEST_F(TrendHistory, AnIndexKeepsItsClosesAndDaysAndTakesTheMarketOnTheDaysOfIndu) {
    write_ticker("ABC", 50);
    write_market(date(1995, 3, 13));
    ASSERT_EQ(trd_load_ticker(trend, "ABC", TickerKind::Index, date(1995, 3, 14)), Loaded);

    EXPECT_EQ(trend.closes.back(), 64);
    EXPECT_EQ(trend.newest_day(), date(1995, 3, 14));
    // The bars are INDU's (4000 + 14), while the days stay those of ABC and include 13 March,
    // which INDU lacks.
    EXPECT_EQ(prices.bars.close[kNewest], 4014);
    EXPECT_EQ(prices.day[kNewest - 1], date(1995, 3, 13));
    // One step back in INDU's days is 10 March, hence 200 + 10 for NYA and 400 + 10 - 1 for SPX.
    EXPECT_EQ(market.nya.close[kNewest - 1], 210);
    EXPECT_EQ(market.spx.low[kNewest - 1], 409);
    EXPECT_EQ(market.chart.bottom, 4000);

    // The third volume is worked out from the stated total, 900 - 500 - 300 = 100, and replaces
    // the 50 in the record.
    EXPECT_EQ(market.breadth[kNewest].third_volume, 100);
    EXPECT_EQ(prices.volume[kNewest], 900);
    EXPECT_EQ(market.breadth[kNewest - 2].total_volume, 850);

    // Up to 14 March, and without the 13th, INDU has 49 days, so this is the entry of 3 January.
    const int first = kNewest - 48;
    EXPECT_EQ(market.breadth[first + 1].advancing, 4);
    EXPECT_EQ(market.breadth[first].advancing, 0) << "the header lies there";
    EXPECT_EQ(market.breadth[first].new_highs, 5);
    EXPECT_EQ(market.breadth[first - 1].total_volume, 0);
}

TEST_F(TrendHistory, AnIndexKeepsItsOwnVolumeBeforeTheMarketDataBegins) {
    write_market();
    // Moving the start after write_market leaves the market data beginning on 3 January, while
    // INDU is written again from December.
    span.first_day = date(1994, 12, 1);
    write_ticker("INDU", 4000);
    ASSERT_EQ(trd_load_ticker(trend, "INDU", TickerKind::Index, kMarketDate), Loaded);

    // The 51 days from 3 January fill the entries up to kNewest, so this one is the last trading
    // day of 1994.
    const int before = kNewest - 51;
    ASSERT_EQ(prices.day[before], date(1994, 12, 30));
    EXPECT_EQ(prices.volume[before], 30000);
    EXPECT_EQ(prices.volume[before + 1], 850);

    trd_analyse_ticker(trend, TickerKind::Index);
    EXPECT_EQ(trend.workspace.obv_line[before], 1000) << "only the market's volume counts there";
}

TEST_F(TrendHistory, AnEarlierDateLeavesTheFilesAsTheyAre) {
    write_market();
    const std::string indu_path = tkr_file_path("INDU", PriceFormat::Ticker);
    const std::string data = file_bytes(mkt_file_path());
    const std::string indu = file_bytes(indu_path);
    // The third day in the headers already equals the last day, and this load ends well before
    // both.
    ASSERT_EQ(trd_load_histories({.last_day = date(1995, 1, 20)}, trend.histories), Loaded);
    EXPECT_EQ(file_bytes(mkt_file_path()), data);
    EXPECT_EQ(file_bytes(indu_path), indu);
}

TEST_F(TrendHistory, ClosingBringsTheThirdDayUpToTheLast) {
    span.third_day = span.first_day;
    write_market();
    // The copy has to be taken before the load, which changes the file. Nothing but the two bytes
    // of the third day may differ afterwards.
    std::string data = file_bytes(mkt_file_path());
    ASSERT_EQ(trd_load_histories({.last_day = kMarketDate}, trend.histories), Loaded);
    EXPECT_EQ(file_bytes(mkt_file_path()), data.replace(kThirdDayOffset, 2, hex("B1 15")));
}

TEST_F(TrendHistory, MarketFileGrowsOnlyBehindItsRealEnd) {
    write_market();
    // The extra bytes make the file end behind its last record, so growth that starts at a
    // computed end would overwrite them.
    const std::string data = file_bytes(mkt_file_path()) + "tail";
    write_file(mkt_file_path(), data);
    auto file = trd_open_market_data(Quiet::No);
    ASSERT_TRUE(file);
    // The handle now claims an earlier last day than the file holds. Reading 15 March must still
    // find the stored record and not blank it.
    file->days.last_day = date(1995, 1, 10);
    EXPECT_EQ(trd_read_market_day(*file, kMarketDate)->advancing, 15);

    const DayNumber on_page_7 = date(1995, 5, 24);
    {
        // The fault must end with this block, because the same read is repeated below and has to
        // succeed.
        const FileFault fault(1);
        console.then(shows("disk space")).press(Key::Esc);
        EXPECT_FALSE(trd_read_market_day(*file, on_page_7));
    }
    EXPECT_EQ(file_bytes(mkt_file_path()), data);

    EXPECT_EQ(trd_read_market_day(*file, on_page_7)->advancing, 0);
    // The file grows with zeros up to the end of the page that holds the day, and the tail stays
    // in place.
    EXPECT_EQ(file_bytes(mkt_file_path()), data + std::string(7 * kPageSize - data.size(), '\0'));
}

TEST_F(TrendHistory, AMarketFileShorterThanItsHeaderSaysIsAnError) {
    write_market();
    // The header on the first page still names 15 March as the last day, but the records for it
    // are cut off.
    write_file(mkt_file_path(), file_bytes(mkt_file_path()).substr(0, 2 * kPageSize));
    console.then(shows("file read error")).press(Key::Esc);
    EXPECT_EQ(trd_load_histories({.last_day = kMarketDate}, trend.histories), FileError);
}

}  // namespace
}  // namespace zqr::test
