/*
 * Checks price text in both directions: parsing what a user types, and formatting for display, for
 * storage and with thousands separators. A refused text gives 0 and a message on the prompt row,
 * so the tests look at that row as well as at the value. Display and storage formatting round and
 * limit differently, hence their separate tables.
 */
#include "lib/prices/price_text.h"

#include <limits>

#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using PriceTextTest = SuiteTest;

TEST_F(PriceTextTest, ReadsEveryForm) {
    const std::pair<const char*, double> cases[] = {
        {"12 3/8", 12.375},
        {"3/8", 0.375},
        {"12.375", 12.375},
        {"1,234", 1234},
        {"  7", 7},
        {"12 3", 12},
        {"9999 31/32", 9999.96875},
        {"12345 1/2", 12345.5},  // as a price in 32nds is written from 10,000 up
        {"65535 31/32", 65535.96875},
        {".5", 0.5},
        {"", 0},
    };
    for (const auto& [text, value] : cases) {
        const ParsedPrice price = prc_parse_price(text);
        EXPECT_EQ(price.error, PriceError::None) << text;
        EXPECT_DOUBLE_EQ(price.value, value) << text;
    }
    EXPECT_THAT(screen_row(kPromptRow), IsEmpty());
}

TEST_F(PriceTextTest, ExplainsWhatItCannotRead) {
    const auto expect_refused = [](std::initializer_list<const char*> texts, const char* message) {
        for (const char* text : texts) {
            // Clearing first keeps the message for one text from satisfying the check for the
            // next.
            scr_clear_screen();
            EXPECT_EQ(prc_parse_price(text).value, 0.0) << text;
            EXPECT_THAT(screen_row(kPromptRow), HasSubstr(message)) << text;
        }
    };
    expect_refused({"12a", "1.2.3", "1.2.3/8", "1.5/8", "-3"}, "Invalid character present.");
    expect_refused({"65536 1/2"}, "Integer portion of transaction too large.");
    // The value alone does not make a fraction valid: 2/8 is refused though it equals 1/4, and 1/6
    // has no place among the 32nds.
    expect_refused({"12 2/8", "12 3/64", "12 33/32", "12 1/1", "1/0", "1/", "/2", "5/4", "1/6"},
                   "Fraction portion of transaction is an invalid entry.");
}

TEST_F(PriceTextTest, ShowsPricesWithinAWidth) {
    // 0.99 is 31.68 32nds, which rounds to 32/32 and shows as 1/1 with no carry into the 12. "112
    // 1/32" needs 8 columns, so at 7 the fraction goes; 31/32 has no whole part to fall back on
    // and is cut.
    const struct {
        double value;
        char type;
        int width;
        const char* text;
    } cases[] = {
        {12.375, 'F', 10, "12 3/8"}, {0.5, 'F', 10, "1/2"},
        {-0.25, 'F', 10, "-1/4"},    {-12.5, 'F', 10, "-12 1/2"},
        {12, 'F', 10, "12"},         {12.99, 'F', 10, "12 1/1"},
        {112.03125, 'F', 7, "112"},  {0.96875, 'F', 3, "31/"},
        {12.6, 'I', 10, "13"},       {1234.567, 'D', 7, "1234.57"},
        {1234.567, 'D', 6, "1234"},  {1.5, '4', 10, "1.5000"},
        {1.5, '6', 10, "1.500000"},  {std::numeric_limits<double>::infinity(), 'F', 10, "inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(prc_format_display(c.value, PriceType{c.type}, c.width), c.text);
}

TEST_F(PriceTextTest, WritesPricesAsTheyAreStored) {
    const std::tuple<double, char, const char*> cases[] = {
        {12.996, 'D', "13.00"},
        {0.05, 'D', "0.05"},
        {70000.25, 'D', "65535.25"},
        {1.99999, '4', "2.0000"},
        {-1.000005001, '6', "-1.000005"},
        {-123.5, '6', "123.500000"},
        {0, 'F', ""},
        {-3.5, 'F', "-3 1/2"},
        {0.375, 'F', "3/8"},
        {12.99, 'F', "12 1/1"},
        {7.9, 'I', "7"},
        {1e12, 'I', "4294967295"},
    };
    for (const auto& [value, type, text] : cases) EXPECT_EQ(prc_format_stored(value, PriceType{type}), text);
}

TEST_F(PriceTextTest, GroupsThousands) {
    // The result is one character shorter than the width, 8 for 9 here. Text that is too long
    // loses its left end, so -123,456 at 7 keeps 23,456.
    EXPECT_EQ(prc_add_thousands_separators("-1234", 9), "  -1,234");
    EXPECT_EQ(prc_add_thousands_separators("001234567.50", 14), " 1,234,567.50");
    EXPECT_EQ(prc_add_thousands_separators("0.00", 6), " 0.00");
    EXPECT_EQ(prc_add_thousands_separators("-123456", 7), "23,456");
}

}  // namespace
}  // namespace zqr::test
