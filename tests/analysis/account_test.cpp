/*
 * Checks how account values are adopted into the analysis state, and that values out of range
 * become zero.
 */
#include "analysis/account.h"

#include <gtest/gtest.h>

namespace zqr::test {
namespace {

using namespace analysis;

TEST(AdoptAccount, ValuesOutOfRangeCountAsZero) {
    AnalysisState state;
    ana_adopt_account(state, {.discount = 0.99, .capital = 9999999, .threshold = 0.35});
    EXPECT_EQ(state.commission_discount, 0.99F);
    EXPECT_EQ(state.account_capital, 9999999.0F);
    // The threshold is a fraction but is kept in percent: 0.35 becomes 35.
    EXPECT_EQ(state.candidate_cutoff, 35.0F);

    // The state is used again, so the zeros must replace the values adopted above.
    ana_adopt_account(state, {.discount = 1.0, .capital = 1e7, .threshold = -0.01});
    EXPECT_EQ(state.commission_discount, 0.0F);
    EXPECT_EQ(state.account_capital, 0.0F);
    EXPECT_EQ(state.candidate_cutoff, 0.0F);
}

}  // namespace
}  // namespace zqr::test
