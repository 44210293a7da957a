/*
 * Runs the situation data form on scripted keys and calls the date functions behind it directly.
 * The form tests queue keys and checks on console, call ana_edit_situation_data, and then read the
 * stored numbers, the field texts and the drawn rows. The date tests skip the screen and depend on
 * the pricing date and the last listed expiration in state, which bound the analysis date.
 */
#include "analysis/analysis_date.h"
#include "tests/analysis/screen_fixture.h"

namespace zqr::test {
namespace {

using namespace analysis;
using SituationData = AnalysisScreenTest;

TEST_F(SituationData, EachFieldStoresItsValueWithinItsLimits) {
    // The date needs no Enter: after its six digits, 52.5 goes to the next field. The 40 is stored
    // as the fraction 0.40, and the rate of 31 is cut to 30.
    console.type("40\r31\r1.2\r051995").type("52.5\r25000\r");
    ana_edit_situation_data(state);

    EXPECT_DOUBLE_EQ(state.volatility, 0.40);
    EXPECT_EQ(state.interest_rate, 30.0);
    EXPECT_EQ(state.annual_dividend, 1.2);
    EXPECT_EQ(state.analysis_date, date(1995, 5, 19));
    EXPECT_EQ(state.indicated_value, 52.5);
    EXPECT_EQ(state.capital, 25000.0);
    EXPECT_EQ(state.account_capital, 25000.0F);
    EXPECT_EQ(screen_at(13, 2, 29), "analysis date        05/19/95");
    EXPECT_EQ(screen_at(14, 2, 29), "indicated               52.50");
}

TEST_F(SituationData, AFarIndicatedValueDrawsAWarningAndStays) {
    console.press(Key::Down, 4)
        .type("66")
        .press(Key::Esc)
        .then(shows_help(Help::IndicatedValueFarOff))
        .press(Key::Esc);
    ana_edit_situation_data(state);
    EXPECT_EQ(state.indicated_value, 66.0);
}

TEST_F(SituationData, AnEmptiedIndicatedValueIsKept) {
    console.press(Key::Down, 4).press(Key::CtrlD).press(Key::Esc);
    ana_edit_situation_data(state);
    EXPECT_EQ(state.texts.indicated_value, "50.00");
}

TEST_F(SituationData, AnEmptiedVolatilityIsKept) {
    // \x1b is Esc, so the emptied field is left directly the first time and after an Enter the
    // second time.
    for (const std::string_view keys : {"\x1b", "\r\x1b"}) {
        console.press(Key::CtrlD).type(keys);
        ana_edit_situation_data(state);
        EXPECT_EQ(state.volatility, 0.30);
        EXPECT_EQ(state.texts.volatility, "30");
        EXPECT_EQ(screen_at(10, 2, 29), "volatility                 30");
    }

    // It may still not be passed on downwards.
    console.press(Key::CtrlD).press(Key::Down).then(shows("Enter the published annual volatility"));
    console.press(Key::Esc);
    ana_edit_situation_data(state);
}

TEST_F(SituationData, CtrlEnterStepsThroughTheListedExpirations) {
    console.press(Key::Down, 3).press(Key::CtrlEnter).then(shows("05/19/95"));
    // The form stands at May 19; the next press gives June 16, the last listed expiration, and the
    // one after it stays there.
    console.press(Key::CtrlEnter, 2).press(Key::Esc);
    ana_edit_situation_data(state);
    EXPECT_EQ(state.analysis_date, date(1995, 6, 16));
}

TEST_F(SituationData, CtrlBackspaceSwitchesTheShortExpiryOnAndOff) {
    console.press(Key::Down, 3)
        .press(Key::CtrlBackspace)
        .then(shows_help(Help::ShortExpiryAllowed))
        .press(Key::Esc);
    console.then([&] {
        EXPECT_EQ(state.min_years_to_expiry, 0.00547F);
        EXPECT_EQ(screen_at(13, 31, 1), "*");
    });
    // The key works from the field above the date as well.
    console.press(Key::Up).press(Key::CtrlBackspace).press(Key::Esc);
    ana_edit_situation_data(state);
    EXPECT_EQ(state.min_years_to_expiry, 0.0356F);
    EXPECT_EQ(screen_at(13, 31, 1), " ");
}

TEST_F(SituationData, TheDefaultDateIsAnExpirationAtLeastAWeekAway) {
    EXPECT_EQ(ana_default_analysis_date(date(1995, 3, 10)), date(1995, 3, 17));
    // March 17 is now 6 days off, one short of a week, so the April expiration is taken.
    EXPECT_EQ(ana_default_analysis_date(date(1995, 3, 11)), date(1995, 4, 21));
    EXPECT_EQ(ana_default_analysis_date(date(1995, 12, 28)), date(1996, 1, 19));
}

TEST_F(SituationData, TheDateStaysBetweenThePricingDateAndTheLastExpiration) {
    ana_set_analysis_date(state, kMarketDate);
    EXPECT_EQ(state.analysis_date, kMarketDate + 1);
    ana_set_analysis_date(state, date(1996, 1, 1));
    EXPECT_EQ(state.analysis_date, date(1995, 6, 16));

    // With no listed expiration the upper limit of 0 lies below the lower one, and the day after
    // pricing wins.
    state.latest_listed_expiry = 0;
    ana_set_analysis_date(state, date(1995, 4, 21));
    EXPECT_EQ(state.analysis_date, kMarketDate + 1);
}

TEST_F(SituationData, TheNextExpirationIsTheThirdFridayWhateverTheHolidays) {
    state.pricing_date = date(1992, 3, 2);
    const auto after = [&](DayNumber day) {
        state.analysis_date = day;
        ana_advance_analysis_date(state);
        return state.analysis_date;
    };
    EXPECT_EQ(after(date(1994, 3, 18)), date(1994, 4, 15));  // the first Friday is Good Friday
    EXPECT_EQ(after(date(1992, 3, 20)), date(1992, 4, 16));  // the third is
    // The step goes by month: on December 1 the expiration of December 17 is still ahead, yet
    // January follows.
    EXPECT_EQ(after(date(1993, 12, 1)), date(1994, 1, 21));
}

}  // namespace
}  // namespace zqr::test
