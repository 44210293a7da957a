/*
 * Stores a ticker's put/call ratio for successive days in a small history file and checks both the
 * bytes written and the figure returned, which is the day's ratio as a percentage of the recent
 * average. The file is a ring of two-byte slots, one for a weekday, and each test builds its
 * history by calling shown_ratio for several dates.
 */
#include "analysis/trend/put_call_ratio.h"

#include "lib/settings/settings.h"
#include "tests/support/file_fault.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using namespace analysis;

class PutCallRatio : public SuiteTest {
protected:
    // Besides returning the figure, the call writes the day's ratio to the file.
    int shown_ratio(DayNumber day, double puts, double calls) {
        state.pricing_date = day;
        state.iv_sums.put_volume = puts;
        state.iv_sums.call_volume = calls;
        return trd_calc_put_call_ratio(state).relative_ratio;
    }

    // The market date is weekday 3967, which has slot 63.
    static std::string file_with_market_date(std::string_view slot) {
        // Slots repeat after 244 weekdays: 3967 - 16 x 244 = 63.
        return std::string(kPageSize, '\0').replace(2 * 63, 2, hex(slot));
    }

    AnalysisState state{.ticker = "ABC"};
    const std::string path = prm_data_path(DataDirectory::Option, "ABCpcr.hst");
};

TEST_F(PutCallRatio, StoresTheDaysRatioInItsSlot) {
    // 159 / 200 is 79.5 percent, rounded to 80, hex 50. As the sole day in the history it is
    // compared with itself, which gives 100.
    EXPECT_EQ(shown_ratio(kMarketDate, 159, 200), 100);
    EXPECT_EQ(file_bytes(path), file_with_market_date("50 00"));
    EXPECT_EQ(shown_ratio(kMarketDate, 50000, 1), 100);
    // 5,000,000 percent does not fit the slot and is held at 32767.
    EXPECT_EQ(file_bytes(path), file_with_market_date("FF 7F"));
    EXPECT_EQ(shown_ratio(date(1996, 2, 20), 300, 100), 100);
    EXPECT_EQ(file_bytes(path), file_with_market_date("2C 01")) << "244 weekdays later";
    // Without calls there is no ratio; the 0 also replaces what the slot held before.
    EXPECT_EQ(shown_ratio(kMarketDate, 300, 0), 0);
    EXPECT_EQ(file_bytes(path), file_with_market_date("00 00"));
}

TEST_F(PutCallRatio, ComparesWithTenWeekdaysAcrossTheEndOfTheFile) {
    shown_ratio(date(1994, 12, 6), 900, 100);  // slot 236, a day too old
    shown_ratio(date(1994, 12, 7), 80, 100);
    shown_ratio(date(1994, 12, 16), 70, 100);  // slot 0
    // The ten weekdays run from 7 to 20 December. Days without a ratio are passed over, so the
    // average is (80 + 70 + 150) / 3 = 100.
    EXPECT_EQ(shown_ratio(date(1994, 12, 20), 150, 100), 150);
}

TEST_F(PutCallRatio, AFailedWriteKeepsTheHistoryAndStillGivesTheFigure) {
    shown_ratio(kMarketDate, 80, 100);
    const FileFault fault(1);
    console.then(shows("disk space")).press(Key::Esc);
    // The new ratio counts although it could not be stored: 120 against (80 + 120) / 2.
    EXPECT_EQ(shown_ratio(kMarketDate + 1, 120, 100), 120);
    EXPECT_EQ(file_bytes(path), file_with_market_date("50 00"));
}

TEST_F(PutCallRatio, ShowsVolatilitiesWeightedByVolume) {
    state.options = {{{.volume = 300}, 0, 20, 0}, {{.volume = 100}, 0, 31, 0}, {{.volume = 50}, 0, 0, 40}};
    state.iv_sums = {400, 50, 400, 50};
    trd_show_put_call_ratio(trd_calc_put_call_ratio(state));
    // The first figure is (20 x 300 + 31 x 100) / 400 = 22.75, shown as 23.
    EXPECT_EQ(screen_at(15, 60, 18), "23   40       100 ");

    // Without this, digits left from the first call could pass for output of the second.
    scr_clear_screen();
    trd_show_put_call_ratio({.relative_ratio = 99});
    EXPECT_EQ(screen_at(15, 60, 18), "0    0         99 ");
}

}  // namespace
}  // namespace zqr::test
