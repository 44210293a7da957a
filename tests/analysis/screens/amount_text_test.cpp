/*
 * Checks the fixed-width texts for money, percentages and integers at the values where their form
 * changes. The last column is kept for a closing parenthesis, so positive and negative figures
 * line up.
 */
#include "analysis/screens/amount_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace zqr::test {
namespace {

using namespace analysis;

struct Case {
    double amount;
    const char* text;
};

// With cents, 999999.50 and its blank just fill the ten columns; 1000000.50 would need eleven, so
// the cents go. Parentheses cost a negative amount one digit more. 5e9 is past 32 bits and comes
// out eleven wide: a text that cannot fit grows and is not cut.
TEST(AmountText, MoneyHasCentsWhileThereIsRoom) {
    for (const auto [amount, text] : std::initializer_list<Case>{{0.004, "     0.00 "},
                                                                 {12.05, "    12.05 "},
                                                                 {-12.5, "   (12.50)"},
                                                                 {9.996, "    10.00 "},
                                                                 {999999.5, "999999.50 "},
                                                                 {1000000.5, "  1000000 "},
                                                                 {-99999.5, "(99999.50)"},
                                                                 {-100000.5, "  (100000)"},
                                                                 {5e9, "5000000000 "}}) {
        EXPECT_EQ(ana_amount_text(AmountMode::Money, amount, 10), text);
    }
}

// Below 1 the hundredths are shown without a leading zero. 12.996 is 13.00 in hundredths and must
// not be raised again to 14; 0.996 likewise becomes 1.
TEST(AmountText, APercentageRoundsUpOnceFromSixtyHundredths) {
    for (const auto [amount, text] : std::initializer_list<Case>{{12.55, "  12 "},
                                                                 {12.60, "  13 "},
                                                                 {-12.60, " (13)"},
                                                                 {0.5, " .50 "},
                                                                 {-0.07, "(.07)"},
                                                                 {12.996, "  13 "},
                                                                 {0.996, "   1 "}}) {
        EXPECT_EQ(ana_amount_text(AmountMode::Percent, amount, 5), text);
    }
}

TEST(AmountText, IntegersLineUpWithAmounts) {
    EXPECT_EQ(ana_long_text(42, 5), "  42 ");
    EXPECT_EQ(ana_long_text(-42, 5), " (42)");
    // The magnitude of this value does not fit in 32 bits, so a plain negation would overflow.
    EXPECT_EQ(ana_long_text(std::numeric_limits<std::int32_t>::min(), 5), "(2147483648)");
}

}  // namespace
}  // namespace zqr::test
