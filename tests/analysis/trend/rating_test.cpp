// Whole ratings of made-up markets. The expected figures come from a separate calculation.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/trend/market_rules.h"
#include "analysis/trend/stock_rules.h"
#include "analysis/trend/trend.h"
#include "tests/analysis/trend/wandering_market.h"

namespace zqr::test {
namespace {

using namespace analysis;
using ::testing::ElementsAre;

constexpr TickerKind kStock = TickerKind::Stock;
constexpr TickerKind kIndex = TickerKind::Index;

// Rates whole histories without any files. One TrendAnalysis serves a whole test, so rating
// several tickers in a row also shows whether the results of one leak into the next.
class TrendRating : public ::testing::Test {
protected:
    void rate(const Histories& histories, TickerKind kind) {
        trend.histories = histories;
        // The closes are kept apart from the histories, since for an index the bars may belong to
        // another ticker. They have to be set here because estimate reads them and not the bars.
        trend.closes = trd_rated_part(histories.prices.bars.close);
        trd_analyse_ticker(trend, kind);
    }

    // Also moves the smoother on, so a second call need not start from the same level as the
    // first.
    double estimate() { return trd_estimate_indicated_value(trend.closes, series, trend.smoother); }

    // A digit for each judged day.
    std::string states() const {
        std::string digits;
        // Days before kFirstJudgedDay are left out, so the first digit belongs to that day and the
        // last to the newest.
        for (int k = kFirstJudgedDay; k < kRatedDays; ++k) {
            digits += std::to_string(static_cast<int>(series.state_of_day(k)));
        }
        return digits;
    }

    // Over a hundred markets, in which every code of the rule tables fires.
    std::vector<int> sums_of_codes(TickerKind kind, RuleResults (*fire)(const RatedDay&)) {
        std::vector<int> sums;
        for (unsigned seed = 1; seed <= 100; ++seed) {
            rate(wandering_market(seed), kind);
            for (int k = kFirstJudgedDay; k < kRatedDays; ++k) {
                const RuleResults codes = fire({trend.histories.prices, series, k});
                // On the first pass this turns the empty vector into zeros. Without it the
                // transform would stop at once, as it ends with the shorter range. Later passes
                // find the size already right.
                sums.resize(codes.size());
                std::ranges::transform(sums, codes, sums.begin(), std::plus{});
            }
        }
        return sums;
    }

    // Holds a reference to the series and not a copy, so a list of figures is to be used while the
    // fixture's workspace holds the ratings in question.
    struct Figure {
        const char* name;
        const IndicatorSeries& values;
        double last;
    };
    static void expect_figures(std::initializer_list<Figure> figures) {
        for (const auto& [name, values, last] : figures) {
            // The tolerance is a millionth of the expected figure, because the series differ
            // widely in size: about 0.1 for a volume average of 108842.2, but 0.0000005 for a
            // spread of 0.5337477. An expected 0 would demand an exact match.
            EXPECT_NEAR(values.back(), last, std::fabs(last) * 1e-6) << name;
        }
    }

    TrendAnalysis trend;
    // An alias, so it shows the workspace as the latest call of rate left it.
    TrendWorkspace& series = trend.workspace;
};

TEST_F(TrendRating, StockIndicatorsReplaceThoseOfTheMarket) {
    // The market is rated first just to fill the workspace with foreign figures. A series that the
    // stock rating fails to write anew would keep a value of market 2 and miss its figure below.
    rate(wandering_market(2), kIndex);
    rate(wandering_market(1), kStock);
    expect_figures({
        {"fast_average", series.fast_average, 97.26242},
        {"mid_average", series.mid_average, 96.44392},
        {"slow_average", series.slow_average, 96.74604},
        {"fast_slow_spread", series.fast_slow_spread, 0.5337477},
        {"close_to_mid", series.close_to_mid, 98.63245},
        {"high_to_mid", series.high_to_mid, 98.89166},
        {"low_to_mid", series.low_to_mid, 98.50284},
        {"volume_average", series.volume_average, 108842.2},
        {"accumulation", series.accumulation, -18.43014},
        {"accumulation_slope10", series.accumulation_slope10, -2.105203},
        {"stochastic", series.stochastic, 35.36585},
        {"obv_rated", series.obv_rated, 5800.9},
        {"money_flow_index", series.money_flow_index, 27.23222},
        {"adx", series.adx, 39.49559},
        {"di_spread", series.di_spread, -24.75487},
        {"adx_slope5", series.adx_slope5, -3.137603},
    });
}

TEST_F(TrendRating, MarketIndicators) {
    rate(wandering_market(2), kIndex);
    // The figures from accumulation_slope5 on are checked for the market alone; the breadth series
    // among them draw on the advances, declines, new highs and new lows of the whole market.
    expect_figures({
        {"fast_average", series.fast_average, 126.7024},
        {"mid_average", series.mid_average, 128.4819},
        {"slow_average", series.slow_average, 132.9514},
        {"fast_slow_spread", series.fast_slow_spread, -4.700267},
        {"close_to_mid", series.close_to_mid, 99.52767},
        {"high_to_mid", series.high_to_mid, 99.81954},
        {"low_to_mid", series.low_to_mid, 99.43038},
        {"volume_average", series.volume_average, 97040.02},
        {"accumulation", series.accumulation, 3.504112},
        {"accumulation_slope10", series.accumulation_slope10, 0.7083452},
        {"stochastic", series.stochastic, 53.57143},
        {"obv_rated", series.obv_rated, 6234.584},
        {"money_flow_index", series.money_flow_index, 72.19363},
        {"adx", series.adx, 28.30555},
        {"di_spread", series.di_spread, 22.0375},
        {"adx_slope5", series.adx_slope5, 0.04853516},
        {"accumulation_slope5", series.accumulation_slope5, -0.3383881},
        {"accumulation_slope3", series.accumulation_slope3, -3.152916},
        {"breadth_average", series.breadth_average, -17.89465},
        {"volume_spread", series.volume_spread, 2.602189},
        {"mcclellan", series.mcclellan, 51.63388},
        {"new_high_low_average", series.new_high_low_average, -6.167133},
    });
}

// The averages are singles, but their smoothing constants are doubles. With single constants, all of these
// figures but the last of the new highs and lows differ in their last places.
TEST_F(TrendRating, BreadthSeriesSmoothWithDoubleConstants) {
    rate(wandering_market(2), kIndex);
    struct Exact {
        const char* name;
        const IndicatorSeries& values;
        // Written with up to nine significant digits, which is enough to name one single-precision
        // number exactly.
        float day_162, day_165;
    };
    for (const auto& [name, values, day_162, day_165] : std::initializer_list<Exact>{
             {"breadth_average", series.breadth_average, -78.2971878F, -17.8946495F},
             {"volume_spread", series.volume_spread, 0.656590223F, 2.6021893F},
             {"mcclellan", series.mcclellan, 16.8691483F, 51.6338806F},
             {"new_high_low_average", series.new_high_low_average, -4.11649847F, -6.16713285F},
         }) {
        // These comparisons are exact on purpose. Day 165 is the newest rated day, and day 162 is
        // added because a rounding difference may show on one day and not on another.
        EXPECT_EQ(values[162], day_162) << name;
        EXPECT_EQ(values[165], day_165) << name;
    }
}

TEST_F(TrendRating, StockRulesFireTheirCodes) {
    // The sums stand in the order of the rule table, so the first one belongs to place 0.
    EXPECT_THAT(sums_of_codes(kStock, trd_fire_stock_rules),
                ElementsAre(46274867, 2260973, 1578132, 4390531, 330907, 2769630, 12685698, 12977110,
                            16782177, 5351994, 7762290, 1028095, 5972900, 48938380, 6191364));
}

TEST_F(TrendRating, MarketRulesFireTheirCodes) {
    // At place 8, for instance, 22584 is what twelve firings of code 1882 add up to. Such a rare
    // rule still gets a sum of its own, which one missed firing would change.
    EXPECT_THAT(sums_of_codes(kIndex, trd_fire_market_rules),
                ElementsAre(7955274, 354200, 29243263, 5699064, 3473615, 1489483, 7356813, 1062169, 22584,
                            16013240, 17323279, 19507902, 2376983, 1693025, 1995837, 7754983, 2859662,
                            13860275, 4777531, 3684325, 1024297, 35231397));
}

TEST_F(TrendRating, StatesCodeAndValueOfOneTickerAfterAnother) {
    struct Case {
        unsigned seed;
        TickerKind kind;
        int code;
        double value, level;
        const char* states;
    };
    // Stocks and indexes alternate, and the smoother is not reset between them, as when a user
    // looks at one ticker after another. The order of the cases is therefore part of the test.
    for (const Case& c : std::initializer_list<Case>{
             {1, kStock, 12, 93, 95.336690,
              "444433333333111333333442222114444333333333444422222221111122333333322221144"
              "4422222211112224422222222212222111122222211111022222221144444444444444"},
             {2, kIndex, 6, 130, 127.674371,
              "000222222222333333444433333344444333333333122221111133111112222222222222222"
              "2122222211134442233333331122222111110444444444422221111322222222222221"},
             {3, kStock, 10, 163, 160.788859,
              "000044444443444433334444444443333334444443344443333322221111113333222222222"
              "2111111144443444444222221111222333344444444444433334444422222223222211"},
             {4, kIndex, 10, 80, 76.850398,
              "000222222221111222222333344111122222122233224444444443422222211333330222211"
              "1222222211111112222211111112222222044444222222222112222222222222222111"},
             {5, kStock, 1, 140, 139.999834,
              "222222144444333333333444440444433334444443333333334444344444022221111444444"
              "4443444444433444440444433444433334444333334444444444443444433333444440"},
             {6, kStock, 11, 124, 120.407645,
              "222222222211111222333422221222211111044441112222222222111122222222222222221"
              "1111111222211111444444444433333444444444222222211114422222011112222222"},
         }) {
        // Names the seed in a failure message, since the checks below are the same lines for each
        // case.
        SCOPED_TRACE(c.seed);
        rate(wandering_market(c.seed), c.kind);
        EXPECT_EQ(states(), c.states);
        EXPECT_EQ(static_cast<int>(trd_classify_trend(series)), c.code);
        // The value is compared exactly. This call also sets the smoother's level, so it must come
        // before the check of the level.
        EXPECT_EQ(estimate(), c.value);
        EXPECT_NEAR(trend.smoother.level, c.level, 1e-5);
    }
}

TEST_F(TrendRating, AShortHistoryIsValuedNearItsPrice) {
    for (const TickerKind kind : {kStock, kIndex}) {
        for (const int days : {1, 2, 5, 20, 100}) {
            // The second argument is the first entry with prices, so just the last days of the
            // history are filled. Even a single day has to give a value near its close, without
            // the zeros of the empty entries dragging it down.
            rate(wandering_market(3, kHistoryDays - days), kind);
            EXPECT_NEAR(estimate(), trend.closes.back(), 5.0) << days << " days";
        }
    }
}

TEST_F(TrendRating, FlatPricesOfAnySizeAreTheirOwnValue) {
    // 70000 is beyond 16 bits and 4e9 beyond a signed 32-bit number, while 0 leaves nothing to
    // divide by. Each of them is exact in single precision, so the value can be compared for
    // equality.
    for (const float price : {25.0F, 70000.0F, 4e9F, 0.0F}) {
        Histories flat;
        PriceBars& bars = flat.prices.bars;
        for (HistorySeries* values : {&bars.high, &bars.low, &bars.close}) values->fill(price);
        // The level left by the previous price would otherwise enter the value and break the exact
        // match.
        trend.smoother = {};
        rate(flat, kStock);
        EXPECT_EQ(estimate(), price);

        // This time the smoother is not reset: a level as far off as 4e9 must not show in the
        // value of an ordinary ticker rated next.
        rate(wandering_market(1), kStock);
        EXPECT_NEAR(estimate(), trend.closes.back(), 5.0) << "after " << price;
    }
}

TEST_F(TrendRating, TheValueNeverLagsTheCloseInATrend) {
    // No rating is run here. The state is set by hand, and the single jump on the last day leaves
    // any smoothed value near 50, far behind the close.
    trend.closes.fill(50);
    for (const auto& [state, close] : {std::pair{TrendState::Up, 60.25F}, {TrendState::StrongDown, 40.25F}}) {
        trend.closes.back() = close;
        series.trend_state.back() = state;
        // In an up trend the value may not lie below the close, nor above it in a down trend, so
        // both cases come back as the close itself, with its quarter.
        EXPECT_EQ(estimate(), close);
    }
}

}  // namespace
}  // namespace zqr::test
