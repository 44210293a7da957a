/*
 * Checks what stands behind a price row: when an option expires, which columns appear when prices
 * or the stock's close are absent, when an implied volatility is given, and how the close is read
 * from the ticker file. The time to expiry and the close go into the option's value, which fills
 * the last columns of the row.
 */
#include "optmodel/price_row.h"

#include "optmodel/expiration.h"
#include "optmodel/underlying_close.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using Expiration = SuiteTest;

TEST_F(Expiration, IsTheThirdFridayOrTheTradingDayBefore) {
    // The day count takes in both ends: 15 to 17 March is 3 days, the expiry day itself is 1, and
    // 25 March, after the expiry, gives -7. From December, January is that of the next year. Good
    // Friday, 17 April 1992, moves the expiry to Thursday the 16th.
    const std::tuple<int, DayNumber, DayNumber, int> cases[] = {
        {3, date(1995, 3, 15), date(1995, 3, 17), 3},
        {3, date(1995, 3, 25), date(1995, 3, 17), -7},
        {9, date(1995, 9, 15), date(1995, 9, 15), 1},
        {1, date(1995, 12, 29), date(1996, 1, 19), 22},
        {1, date(1999, 12, 31), date(2000, 1, 21), 22},
        {4, date(1992, 4, 1), date(1992, 4, 16), 16},  // Good Friday
    };
    for (const auto& [month, day, expiry, days] : cases) {
        EXPECT_EQ(opt_years_to_expiry(month, day).day, expiry);
        EXPECT_DOUBLE_EQ(opt_years_to_expiry(month, day).years, days / 365.0);
    }
    EXPECT_EQ(day_third_friday(date(1995, 12, 15)), date(1995, 12, 15));
    EXPECT_EQ(day_third_friday(date(1995, 12, 16)), date(1996, 1, 19));
}

TEST_F(Expiration, TheLatestLiesWithinTheSearchesReach) {
    OptionPriceTable options{{.key = {.month = 3}}, {.key = {.month = 10}}};
    // From 15 March neither March itself nor October counts, and 0 says that no expiry was found;
    // September does count.
    EXPECT_EQ(opt_latest_expiry(options, kMarketDate), 0);
    options.insert(options.begin(), {{.key = {.month = 9}}, {.key = {.month = 4}}});
    EXPECT_EQ(opt_latest_expiry(options, kMarketDate), date(1995, 9, 15));
}

TEST_F(Expiration, MonthsHaveNames) {
    EXPECT_EQ(opt_month_name(14), "Feb");
    EXPECT_EQ(opt_month_name(0), "   ");
    EXPECT_EQ(opt_month_of_name("DEC"), 12);
    EXPECT_FALSE(opt_month_of_name("   "));
}

using PriceRow = SuiteTest;

TEST_F(PriceRow, ShowsAsMuchAsIsKnown) {
    constexpr OptionSortKey kCall{4, OptionType::Call, 4500}, kPut{4, OptionType::Put, 4500};
    // In the first case the middle price 3.625 is 108 percent of the value 3.37, 73 is a delta of
    // 0.73, and 35 is the volatility implied by 3.625. Stars replace figures too wide for their
    // columns. Without a stock price the row ends after the open interest, and without a bid after
    // the type.
    const std::tuple<OptionPriceEntry, double, std::string> cases[] = {
        {{"ACMDI", kCall, 3.5F, 3.75F, 120, 4500},
         47.5,
         " ACMDI Apr  45.00 Call   3.50   3.75     120  4500   3.37  108    73  7.10  35"},
        {{"ACMPI", kPut, 0.75F, 0.875F},
         47.5,
         " ACMPI Apr  45.00 Put    0.75   0.88       0     0   0.78  105   -25  7.12  31"},
        {{"ACMDR", {4, OptionType::Call, 9000}, 0.5F, 0.5F, 1'000'000},
         47.5,
         " ACMDR Apr  90.00 Call   0.50   0.50  ******     0   0.00  ***     0  0.00"},
        {{"ACMDI", kCall, 3.5F, 3.75F, 120, 4500}, 0, " ACMDI Apr  45.00 Call   3.50   3.75     120  4500"},
        {{"TDI", kCall, 0, 3.75F}, 47.5, "   TDI Apr  45.00 Call"},
    };
    for (const auto& [option, stock, row] : cases) {
        // The rows differ in length, so the rest of a longer one would spoil the next comparison.
        scr_clear_screen();
        opt_show_price_row(option, {kMarketDate, stock, 1.0, 0.3, 4.3}, 5, RowLayout::PriceScreen);
        EXPECT_EQ(screen_row(5), row);
    }
    opt_show_price_row({"ACMPI", kPut}, {}, 19, RowLayout::Analysis);
    EXPECT_EQ(screen_row(19), "  ACMPI Apr   45.00 Put");
}

TEST_F(PriceRow, HasNoImpliedVolatilityWhereThePriceSaysLittle) {
    const auto has_one = [](int month, std::int32_t strike, float price) {
        const OptionPriceEntry option{.key = {month, OptionType::Call, strike}, .bid = price, .ask = price};
        return opt_value_option(option, {kMarketDate, 40, 0, 0.5, 4.3})
            .value()
            .implied_volatility.has_value();
    };
    EXPECT_TRUE(has_one(9, 4500, 4));
    // With the stock at 40, the refused cases have a price of 0.375, a strike a quarter above or
    // below the stock, or an expiry two days off. The option still gets a value.
    EXPECT_FALSE(has_one(9, 4500, 0.375F));
    EXPECT_FALSE(has_one(9, 5000, 3));
    EXPECT_FALSE(has_one(9, 3000, 12));
    EXPECT_FALSE(has_one(3, 4000, 1));
}

using Underlying = SuiteTest;

TEST_F(Underlying, HasACloseWithinItsFile) {
    EXPECT_EQ(opt_read_underlying_close("ACME", kMarketDate).status, CloseStatus::CannotOpen);

    TickerHeaderRec header{
        .symbol = "ACME", .storage_type = PriceType::TwoDecimals, .days = {kMarketDate, kMarketDate}};
    const DatedRecord day{kMarketDate, {.close = 47.5}};
    ASSERT_TRUE(tkr_create_ticker_file(header, {&day, 1}));
    // Equal first and last days count as no days, though the file holds a record for that day.
    EXPECT_EQ(opt_read_underlying_close("ACME", kMarketDate).status, CloseStatus::NoDays);

    header.days.first_day = kMarketDate - 1;
    ASSERT_TRUE(tkr_create_ticker_file(header, {&day, 1}));
    EXPECT_EQ(opt_read_underlying_close("ACME", kMarketDate).price, 47.5);
    EXPECT_EQ(opt_read_underlying_close("ACME", kMarketDate - 2).status, CloseStatus::BeforeFirstDay);
}

}  // namespace
}  // namespace zqr::test
