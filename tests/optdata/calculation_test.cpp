/*
 * Checks the calculations behind the option lists without a screen or files: proposed strikes, the
 * month and codes of a rollover, and volatility. Strikes are whole cents here, so 4000 means
 * 40.00, while closes are given in dollars.
 */
#include <gmock/gmock.h>

#include "optdata/rollover.h"
#include "optdata/strike_grid.h"
#include "optdata/volatility.h"

namespace zqr::test {
namespace {

using namespace optdata;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(StrikeGrid, ProposesStrikesAroundTheClose) {
    const struct {
        double close;
        StrikeRange calls, puts;
    } cases[] = {
        {47.30, {4000, 6500}, {3000, 5500}},     {12.00, {750, 2250}, {250, 1750}},
        {50.00, {4000, 7000}, {3000, 6000}},     {27.50, {2250, 4500}, {1750, 3500}},
        {24.50, {2000, 4500}, {1500, 3500}},     {1.50, {250, 1000}, {250, 500}},
        {125.00, {10500, 17000}, {8000, 14500}}, {612.40, {59500, 65500}, {57000, 63000}},
    };
    for (const auto& [close, calls, puts] : cases) {
        EXPECT_EQ(opt_propose_strikes(close, OptionType::Call), calls) << close;
        EXPECT_EQ(opt_propose_strikes(close, OptionType::Put), puts) << close;
    }
}

// The low end moves up to the next strike and the high end down: 18.01 to 27.50 gives 20.00 to
// 25.00. Steps are 2.50 up to 25.00 and 5.00 above, so 41.00 to 44.00 holds no strike.
TEST(StrikeGrid, ARangeIsSnappedInward) {
    EXPECT_THAT(opt_strikes_within({2000, 3000}), ElementsAre(2000, 2250, 2500, 3000));
    EXPECT_THAT(opt_strikes_within({1801, 2750}), ElementsAre(2000, 2250, 2500));
    EXPECT_THAT(opt_strikes_within({2249, 2999}), ElementsAre(2250, 2500));
    EXPECT_THAT(opt_strikes_within({2251, 3600}), ElementsAre(2500, 3000, 3500));
    EXPECT_THAT(opt_strikes_within({4100, 4400}), IsEmpty());
    EXPECT_THAT(opt_strikes_within({0, 0}), IsEmpty());
}

// The search starts after the expired month and goes nine months on. With January expired it ends
// at October, so once October is listed too there is no proposal, though November is free.
TEST(Rollover, ProposesTheFirstFreeMonthOfNine) {
    EXPECT_EQ(opt_propose_rollover_month({3}, 3), 4);
    EXPECT_EQ(opt_propose_rollover_month({11, 12, 1}, 11), 2);
    EXPECT_EQ(opt_propose_rollover_month({1, 2, 3, 4, 5, 6, 7, 8, 9}, 1), 10);
    EXPECT_EQ(opt_propose_rollover_month({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1), std::nullopt);
}

// November plus 3 is 14, which wraps to February: the call's K becomes B and the put's W becomes
// N. The result comes ordered by code, since by sort key BP05000 would stand before LC05000.
TEST(Rollover, LettersOnlyTheExpiredMonthAnewAndWrapsAroundTheYear) {
    const auto rolled = opt_roll_options({{.code = "FWJ", .key = {11, OptionType::Put, 5000}},
                                          {.code = "FLJ", .key = {12, OptionType::Call, 5000}},
                                          {.code = "FKJ", .key = {11, OptionType::Call, 5000}}},
                                         11, 3);
    std::vector<std::string> names;
    for (const OptionListRecord& option : rolled.options) {
        names.push_back(option.code + " " + opt_sort_key_text(option.key));
    }
    EXPECT_THAT(names, ElementsAre("FBJ BC05000", "FLJ LC05000", "FNJ BP05000"));
}

// The figures follow from logarithmic returns, the n - 1 divisor and the root of 253. For 100,
// 110, 110 the returns 0.0953 and 0 deviate by 0.0674, and times 15.906 that is 107.20 percent. A
// single return has no deviation and gives 0.
TEST(Volatility, IsTheYearlyDeviationOfTheReturnsCutToWholePercent) {
    const std::pair<std::vector<double>, int> cases[] = {
        {{100, 101, 99, 100}, 27},  // 27.55
        {{100, 110, 110}, 107},     // 107.20: the mean return is taken out
        {{50, 50, 50}, 0},         {{100, 120}, 0}, {{}, 0},
    };
    for (const auto& [closes, percent] : cases) EXPECT_EQ(opt_volatility_of_closes(closes), percent);
}

}  // namespace
}  // namespace zqr::test
