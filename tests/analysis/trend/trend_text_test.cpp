/*
 * Checks the box that words a trend code as three lines of text, and the way from a stored ticker
 * to that text. The first two tests hand codes straight to trd_show_trend_text; the last one loads
 * sample tickers, analyses them and passes the class found to the box. Results are read back from
 * the screen.
 */
#include <set>

#include "analysis/program.h"
#include "analysis/trend/trend.h"
#include "lib/help/help.h"
#include "tests/support/sample_data.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using namespace analysis;

using TrendText = SuiteTest;

TEST_F(TrendText, EachCodeHasItsOwnThreeRowsInTheBox) {
    const HelpFile own_help(kHelpFile);
    // Whole screens are compared, so two codes with the same wording would leave fewer than 32
    // entries.
    std::set<std::string> texts;
    for (int code = 1; code <= 32; ++code) {
        trd_show_trend_text(static_cast<TrendCode>(code));
        texts.insert(screen_text());
    }
    EXPECT_EQ(texts.size(), 32);

    trd_show_trend_text(TrendCode{16});
    EXPECT_EQ(screen_row(3), "");
    EXPECT_EQ(screen_row(4), "   Prices are falling.");
    EXPECT_EQ(screen_row(5), "   The downtrend is weak.");
    EXPECT_EQ(screen_row(6), "   It keeps fading.");
    EXPECT_EQ(screen_row(7), "");
    // own_help must still be searchable after the calls above, which need a message file of their
    // own.
    EXPECT_NE(hlp_find_message(HelpId(1))->window.title, "") << "the program's help is open again";
}

TEST_F(TrendText, WithoutItsTextTheBoxStaysAsItIs) {
    trd_show_trend_text(TrendCode{1});
    const std::string before = screen_text();
    // 33 is one past the last code that has a text.
    trd_show_trend_text(TrendCode{33});
    ASSERT_EQ(fil_delete("ZQRSTAT.MSG"), SysError::None);
    trd_show_trend_text(TrendCode{2});
    EXPECT_EQ(screen_text(), before);
}

TEST_F(TrendText, FitsTheTickersOfTheSample) {
    struct Case {
        const char* ticker;
        TickerKind kind;
        const char* text;
        double least, most;
    };
    load_sample();
    TrendAnalysis trend;
    for (const Case& c : std::initializer_list<Case>{
             {"UPCO", TickerKind::Stock, "Prices are rising.", 62.375, 66},
             {"DOWNE", TickerKind::Stock, "Prices are falling.", 40, 43.25},
             {"LEVEL", TickerKind::Stock, "No clear trend", 79, 84},
             {"BROAD", TickerKind::Index, "Prices are rising.", 612.4, 640},
         }) {
        SCOPED_TRACE(c.ticker);
        // The later calls work on what this one puts into trend, which is reused from ticker to
        // ticker, so a failed load ends the test.
        ASSERT_EQ(trd_load_ticker(trend, c.ticker, c.kind, kMarketDate), HistoryStatus::Loaded);
        trd_analyse_ticker(trend, c.kind);
        trd_show_trend_text(trd_classify_trend(trend.workspace));
        EXPECT_THAT(screen_row(4), HasSubstr(c.text));
        const double value = trd_estimate_indicated_value(trend.closes, trend.workspace, trend.smoother);
        EXPECT_GE(value, c.least);
        EXPECT_LE(value, c.most);
    }
}

}  // namespace
}  // namespace zqr::test
