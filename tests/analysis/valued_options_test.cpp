/*
 * Loads four quotes of one ticker through ana_load_option_prices and checks which of them enter
 * the volume sums, the flags and the latest expiry.
 */
#include "analysis/valued_options.h"

#include "tests/analysis/screen_fixture.h"
#include "tests/support/market_fixture.h"

namespace zqr::test {
namespace {

using namespace analysis;
using ValuedOptions = AnalysisScreenTest;

TEST_F(ValuedOptions, OnlyOptionsWithAnImpliedVolatilityCountInTheSums) {
    OptionPriceTable quotes{
        quote("XYZ", 4, OptionType::Call, 50, 2.25, 2.5), quote("XYZ", 4, OptionType::Call, 70, 0.125, 0.25),
        quote("XYZ", 9, OptionType::Put, 50, 3.5, 3.75), quote("XYZ", 12, OptionType::Put, 50, 4.5, 4.75)};
    // Volumes become 10, 100, 1000 and 10000, so a sum tells which options went into it: 10 is the
    // first call without the call at 70, and 11000 is both puts.
    for (int volume = 1; OptionPriceEntry & option : quotes) option.volume = volume *= 10;
    add_ticker();
    add_quotes("XYZ", kMarketDate, quotes);
    // The load takes the options' multiplier from here, so it has to be set first.
    state.units_per_contract = 50;

    ASSERT_EQ(ana_load_option_prices(state, opt_price_file_path("XYZ")), DayPricesStatus::Loaded);
    ASSERT_EQ(state.option_count(), 4);
    EXPECT_EQ(state.iv_sums.call_volume, 10.0);
    EXPECT_EQ(state.iv_sums.put_iv_volume, 11000.0);
    EXPECT_TRUE(state.any_volume);
    EXPECT_FALSE(state.any_open_interest);
    EXPECT_EQ(state.options[3].multiplier, 50);
    EXPECT_EQ(state.latest_listed_expiry, date(1995, 9, 15));  // December is too far off
}

}  // namespace
}  // namespace zqr::test
