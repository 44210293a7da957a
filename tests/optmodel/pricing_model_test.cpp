/*
 * Runs mdl_option_value over tables of inputs and compares value, delta, gamma and theta with
 * fixed numbers, then checks what is built around it: the delta without its added half, the normal
 * distribution and the search for the volatility that fits a price. The inputs are written by
 * position as type, strike, years, stock, dividend, volatility and rate, so a row with two numbers
 * swapped still compiles. The dividend is a yearly amount of money, not a yield. The tests share
 * no state.
 */
#include "optmodel/pricing_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "optmodel/implied_volatility.h"

namespace zqr::test {
namespace {

constexpr OptionType kCall = OptionType::Call, kPut = OptionType::Put;

// Prints the inputs in the order in which the tables write them, so that a failure can be matched
// to its row.
std::string describe(const ModelInputs& in) {
    return testing::PrintToString(std::tuple(static_cast<char>(in.type), in.strike, in.years, in.stock,
                                             in.dividend, in.volatility, in.rate));
}

// The tables of Barone-Adesi and Whaley (1987): strike 100, three months, volatility 20%, interest 8%.
TEST(PricingModel, ReproducesThePublishedValues) {
    struct Row {
        OptionType type;
        double yield;
        std::array<double, 5> values;  // for a stock of 80, 90, 100, 110 and 120
    };
    for (const Row& row : {Row{kCall, 0.12, {0.03, 0.59, 3.52, 10.31, 20.00}},
                           Row{kPut, 0.12, {20.42, 11.25, 4.40, 1.12, 0.18}},
                           Row{kCall, 0.08, {0.04, 0.70, 3.93, 10.81, 20.02}},
                           Row{kPut, 0.00, {20.00, 10.01, 3.22, 0.68, 0.10}}}) {
        double stock = 80;
        for (const double value : row.values) {
            // The rows give a yield while the model takes an amount, so the dividend has to grow
            // with the stock: a yield of 0.12 is 9.60 at a stock of 80 and 14.40 at 120.
            const ModelInputs inputs{row.type, 100, 0.25, stock, row.yield * stock, 0.2, 0.08};
            // The expected values are rounded to cents, which alone can put them 0.005 off; the
            // tolerance leaves a little more for the model.
            EXPECT_NEAR(mdl_option_value(inputs).value, value, 0.006) << describe(inputs);
            stock += 10;
        }
    }
}

TEST(PricingModel, GivesTheSensitivitiesOnEveryPath) {
    // The delta is in percent and carries an added half, which is why the two options exercised at
    // once expect -99.5 and 100.5. Inputs that are not priced expect a default result, with no
    // half in the delta.
    const std::pair<ModelInputs, ModelResult> cases[] = {
        {{kCall, 50, 0.25, 52, 0, 0.3, 0.043}, {4.4667895991, 66.3414049659, 4.7059097740, -0.0191953229}},
        {{kCall, 50, 0.5, 52, 2.5, 0.3, 0.043}, {5.2283301353, 60.6084039738, 3.4647506141, -0.0102792302}},
        {{kPut, 50, 0.25, 52, 1, 0.3, 0.043}, {2.0333228577, -34.9300619563, 4.7930770030, -0.0143813966}},
        // Exercised at once, with the European theta.
        {{kPut, 50, 0.5, 30, 0, 0.3, 0.08}, {20, -99.5, 0, 0.0096781991}},
        {{kCall, 50, 0.5, 90, 9, 0.2, 0.043}, {40, 100.5, 0, 0.0176854743}},
        // Not priced.
        {{kPut, 50, 0.25, 0.0009, 0, 0.3, 0.043}, {}},
        {{kCall, 50, 0.0026, 60, 0, 0.3, 0.043}, {}},
    };
    for (const auto& [inputs, expected] : cases) {
        SCOPED_TRACE(describe(inputs));
        const ModelResult result = mdl_option_value(inputs);
        EXPECT_NEAR(result.value, expected.value, 1e-9);
        EXPECT_NEAR(result.delta, expected.delta, 1e-9);
        EXPECT_NEAR(result.gamma, expected.gamma, 1e-9);
        EXPECT_NEAR(result.theta, expected.theta, 1e-9);
    }
}

TEST(PricingModel, PricesTheLastDayAndDropsLessThanACent) {
    // 0.0027 years lies just inside the limit and 0.0026, in the table above, just outside. So
    // near the expiry the call is worth about 60 - 50 exp(-0.043 * 0.0027), which is 10.0058.
    EXPECT_NEAR(mdl_option_value({kCall, 50, 0.0027, 60, 0, 0.3, 0.043}).value, 10.0058, 1e-4);
    const ModelResult remote = mdl_option_value({kCall, 70, 0.1, 52, 0, 0.3, 0.043});
    EXPECT_EQ(remote.value, 0.0);
    // The value is cut to exactly zero but the delta is still worked out: what exceeds the added
    // half is the real delta.
    EXPECT_GT(remote.delta, 0.5);
}

TEST(PricingModel, SumsTheDeltaWithoutTheHalfForTheScreens) {
    EXPECT_DOUBLE_EQ(mdl_exact_delta(mdl_option_value({kPut, 50, 0.5, 30, 0, 0.3, 0.08})), -100.0);
    EXPECT_DOUBLE_EQ(mdl_exact_delta(mdl_option_value({kCall, 50, 0.5, 90, 9, 0.2, 0.043})), 100.0);
    EXPECT_NEAR(mdl_exact_delta(mdl_option_value({kCall, 50, 0.25, 52, 0, 0.3, 0.043})), 65.8414049659, 1e-9);
    const double remote = mdl_exact_delta(mdl_option_value({kCall, 70, 0.1, 52, 0, 0.3, 0.043}));
    EXPECT_GT(remote, 0.0);
    EXPECT_LT(remote, 0.5);
    // An option that is not priced has a delta of 0 without the half, so taking the half off
    // blindly would give -0.5 here.
    EXPECT_EQ(mdl_exact_delta(mdl_option_value({kCall, 50, 0.0026, 60, 0, 0.3, 0.043})), 0.0);
}

TEST(PricingModel, TakesTheLimitWithoutInterestOrVolatility) {
    // As at an interest rate of 1e-9.
    EXPECT_NEAR(mdl_option_value({kCall, 50, 0.5, 52, 2.5, 0.3, 0}).value, 4.788725, 1e-5);
    // 100 (2 N(0.1) - 1)
    EXPECT_NEAR(mdl_option_value({kPut, 100, 1, 100, 0, 0.2, 0}).value, 7.96557, 1e-4);
    // 60 - 50 exp(-0.05)
    EXPECT_NEAR(mdl_option_value({kCall, 50, 1, 60, 0, 0, 0.05}).value, 12.438529, 1e-6);
    // Without volatility, waiting would bring 50 exp(-0.05) - 40, about 7.56, so the 10 from
    // exercising at once sets the value.
    EXPECT_EQ(mdl_option_value({kPut, 50, 1, 40, 0, 0, 0.05}).value, 10.0);
    EXPECT_EQ(mdl_option_value({kPut, 50, 1, 60, 0, 0, 0.05}).value, 0.0);
}

// No option is worth less than its exercise, nor more than what the exercise delivers.
void expect_within_bounds(const ModelInputs& inputs) {
    const ModelResult result = mdl_option_value(inputs);
    const bool is_call = inputs.type == kCall;
    const double exercise = is_call ? inputs.stock - inputs.strike : inputs.strike - inputs.stock;
    // The fixed cent matters for cheap options and the relative part for dear ones: a strike of
    // 2.5 with a stock of 0.06 allows 0.01025, a strike of 9999 allows 1.0099.
    const double slack = 0.01 + 1e-4 * std::max(inputs.stock, inputs.strike);
    // One sum covers the three figures, since a NaN or an infinity in one of them leaves the sum
    // not finite.
    EXPECT_TRUE(std::isfinite(result.delta + result.gamma + result.theta)) << describe(inputs);
    EXPECT_GE(result.value, exercise - slack) << describe(inputs);
    EXPECT_LE(result.value, (is_call ? inputs.stock : inputs.strike) + slack) << describe(inputs);
}

TEST(PricingModel, StaysWithinBoundsAtTheLimitsOfTheForms) {
    for (const double strike : {2.5, 50.0, 9999.0}) {
        for (const double stock : {0.06, 49.0, 9999.0}) {
            // One day, 1/365 or 0.00274 years, is just long enough to be priced. The dividend of
            // 60 exceeds two of the three stock prices.
            for (const double years : {1 / 365.0, 0.2, 1.0}) {
                for (const double dividend : {0.0, 0.01, 60.0}) {
                    for (const double volatility : {0.0, 0.01, 0.3, 5.0}) {
                        for (const double rate : {0.0, 0.0001, 0.3}) {
                            expect_within_bounds({kCall, strike, years, stock, dividend, volatility, rate});
                            expect_within_bounds({kPut, strike, years, stock, dividend, volatility, rate});
                        }
                    }
                }
            }
        }
    }
}

TEST(PricingModel, NormalDistributionMeetsTheTables) {
    EXPECT_EQ(mdl_normal_cdf(0), 0.5);
    EXPECT_NEAR(mdl_normal_cdf(1), 0.8413447, 3e-7);
    EXPECT_NEAR(mdl_normal_cdf(-1.96), 0.0249979, 3e-7);
    EXPECT_NEAR(mdl_normal_density(1), 0.2419707, 1e-7);
}

TEST(ImpliedVolatility, FindsTheWholePercent) {
    // The volatility in the inputs is the starting point of the search, not the answer. At 30% the
    // first call is worth 4.4668, so a price of 5 needs more, and 36 is expected. A result of 0
    // stands for no volatility found; where the price has no slope to follow, the start itself
    // comes back as a whole percent, 0.123 giving 12.
    struct Case {
        const char* what;
        ModelInputs inputs;
        double price;
        int percent;
    };
    const Case cases[] = {
        {"call", {kCall, 50, 0.25, 52, 0, 0.3, 0.043}, 5, 36},
        {"call with a dividend", {kCall, 50, 0.25, 52, 4, 0.3, 0.043}, 5, 42},
        {"put", {kPut, 50, 0.25, 52, 0, 0.3, 0.043}, 3, 41},
        {"a put ignores the dividend", {kPut, 50, 0.25, 52, 4, 0.3, 0.043}, 3, 41},
        {"the golden section goes beyond 100", {kPut, 60, 0.1, 52, 0, 0.15, 0.043}, 16, 169},
        {"Newton's steps do not", {kCall, 50, 0.25, 52, 0, 0.3, 0.043}, 15, 0},
        {"no slope leaves the start", {kCall, 30, 0.04, 52, 0, 0.123, 0.043}, 23, 12},
        {"the dividend exceeds the stock", {kCall, 5, 0.5, 4, 10, 0.3, 0.043}, 1, 0},
    };
    for (const Case& c : cases) {
        // Calls and puts have separate functions that search in different ways, so the same kind
        // of extreme price ends in 0 for a call and in 169 for a put.
        const auto implied = c.inputs.type == kCall ? mdl_implied_vol_call : mdl_implied_vol_put;
        EXPECT_EQ(implied(c.inputs, c.price), c.percent) << c.what;
    }
}

}  // namespace
}  // namespace zqr::test
