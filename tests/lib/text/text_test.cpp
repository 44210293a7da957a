/*
 * Calls the text, number and saturation helpers with fixed arguments and compares the results with
 * tables of expected values. The in-place edits answer with a count, a position or a negative
 * code, so their table pins both that answer and the string left behind. The cases share no state
 * and can run in any order.
 */
#include "lib/text/text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lib/numbers/saturate.h"
#include "lib/text/number_text.h"

namespace zqr::test {
namespace {

// Each row starts from a fresh "ABCDEF". A refused call returns a negative value and leaves the
// text as it was, while a deletion that runs past the end is cut short: txt_delete(4, 5) finds two
// characters and returns 2. The size limits keep one place free, so txt_mid takes three characters
// with a limit of 4 and refuses them with 3.
TEST(Text, EditsInPlaceAndRefusesBadArguments) {
    struct Case {
        int (*edit)(std::string&);
        int result;
        std::string_view text;
    };
    const Case cases[] = {
        {[](std::string& t) { return txt_insert_chars(6, 2, '*', t); }, 2, "ABCDEF**"},
        {[](std::string& t) { return txt_insert_chars(7, 2, '*', t); }, -3, "ABCDEF"},
        {[](std::string& t) { return txt_insert_chars(-1, 2, '*', t); }, -2, "ABCDEF"},
        {[](std::string& t) { return txt_insert_front(1, '0', t); }, 1, "0ABCDEF"},
        {[](std::string& t) { return txt_append_chars(-1, '*', t); }, -1, "ABCDEF"},
        {[](std::string& t) { return txt_delete(4, 5, t); }, 2, "ABCD"},
        {[](std::string& t) { return txt_drop_tail(9, t); }, 6, ""},
        {[](std::string& t) { return txt_blank_tail(2, t); }, 2, "ABCD  "},
        {[](std::string& t) { return txt_left("xyz", t, 5, 9); }, 3, "xyz"},
        {[](std::string& t) { return txt_left("xyz", t, 3, 3); }, -3, "ABCDEF"},
        {[](std::string& t) { return txt_mid("abcdef", t, 2, 3, 4); }, 3, "cde"},
        {[](std::string& t) { return txt_mid("abcdef", t, 2, 3, 3); }, -5, "ABCDEF"},
        {[](std::string& t) { return txt_overwrite("wxyz", t, 4, 4, 8); }, 3, "ABCDwxy"},
        {[](std::string& t) { return txt_overwrite_fill('-', t, 1, 2, 80); }, 2, "A--DEF"},
        {[](std::string& t) { return txt_overwrite_fill('-', t, 1, 5000, 80); }, -4, "ABCDEF"},
        {[](std::string& t) { return txt_find("CD", t); }, 2, "ABCDEF"},
        {[](std::string& t) { return txt_find("", t); }, -1, "ABCDEF"},
        {[](std::string& t) { return txt_find_char('\0', t); }, 6, "ABCDEF"},
    };
    for (const Case& c : cases) {
        std::string text = "ABCDEF";
        // The loop variable must stay a reference into the array: the subtraction then gives the
        // row's index, counted from 0.
        EXPECT_EQ(c.edit(text), c.result) << "case " << &c - cases;
        EXPECT_EQ(text, c.text) << "case " << &c - cases;
    }
}

TEST(Text, JustifiesPadsAndFilters) {
    using enum TextFilter;
    EXPECT_EQ(txt_right_justify("12  ", 5), "   12");
    EXPECT_EQ(txt_right_justify("ABCDEF", 5), "BCDEF");
    EXPECT_EQ(txt_pad_left("1234567", 6), "1234567");
    // Blanks survive KeepLetters, and without TrimTrailing the last one stays, hence the blank
    // after B.
    EXPECT_EQ(txt_filter("  a1  b-2 ", KeepLetters | TrimLeading | CollapseBlanks | UpperCase), "A B ");
    EXPECT_EQ(txt_filter("  a1  b-2 ", RemoveBlanks | KeepDigits), "12");
    EXPECT_EQ(txt_filter("AB  ", TrimTrailing | LowerCase), "ab");
}

TEST(NumberText, ReadsTheLeadingNumber) {
    const std::pair<std::string_view, double> cases[] = {
        {"  12.5x", 12.5}, {"-.25", -0.25}, {"1.2.3", 1.2}, {"1e9", 1},
        {"1,000", 1},      {"-", 0},        {"nan", 0},     {"", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(txt_to_double(text), value) << text;
    EXPECT_EQ(txt_to_int("99999999999"), 2147483647);
}

TEST(NumberText, RoundsToTwoDecimals) {
    const std::pair<double, std::string_view> cases[] = {
        {0, "0.00"},         {0.05, "0.05"},   {2.5, "2.50"},   {0.996, "1.00"},   {9.995, "10.00"},
        {-3.14159, "-3.14"}, {2.0625, "2.06"}, {7.625, "7.63"}, {33.625, "33.63"}, {5e10, "50000000000.00"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(txt_format_two_decimals(value), text);
}

// Converting a floating-point value that the integer type cannot hold is undefined in C++, so the
// limits have to be applied before the cast. In range, saturate cuts toward zero, -12.9 to -12,
// while round_to takes the half away from zero.
TEST(Saturate, StopsAtTheLimits) {
    EXPECT_EQ(saturate<std::int16_t>(-12.9), -12);
    EXPECT_EQ(saturate<std::int16_t>(40000), 32767);
    EXPECT_EQ(saturate<std::int16_t>(-1e300), -32768);
    EXPECT_EQ(saturate<std::int32_t>(3e9F), 2147483647);
    EXPECT_EQ(saturate<std::uint32_t>(-1.0), 0U);
    EXPECT_EQ(saturate<int>(std::nan("")), 0);
    EXPECT_EQ(round_to<int>(-12.5), -13);
}

}  // namespace
}  // namespace zqr::test
