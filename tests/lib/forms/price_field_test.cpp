/*
 * Drives the price editor with scripted keys and checks the value, text, bells and warnings that
 * come out. A price passes through two stages: keys that cannot lead to a price are refused with a
 * bell as they are typed, and the finished price is then fitted to its storage type, with a
 * warning window where the table expects one. A fraction that can take no further digit ends the
 * field by itself, so its script needs no Enter.
 */
#include "lib/forms/price_field.h"

#include "lib/settings/settings.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

constexpr FieldDesc kField{.row = 21, .col = 31, .size = 11, .type = FieldType::Price, .prompt = "Price?"};

class PriceFieldTest : public SuiteTest {
protected:
    static FieldResult edit(char type, std::string_view initial = {}) {
        return prc_edit_price_field(kField, initial, PriceType{type}, PriceType{type});
    }
};

TEST_F(PriceFieldTest, FitsThePriceToTheStorageType) {
    // Fractions are rounded to the nearest 32nd: 0.3 * 32 is 9.6, so 12.3 becomes 12 10/32, shown
    // as 12 5/16. For 65535.99 that would give 65536, so the limit applies instead. Whole numbers
    // stop at 4294967295, the largest 32-bit value.
    const struct {
        const char* keys;
        char type;
        std::string warning;
        double value;
        const char* text;
    } cases[] = {
        {"12 3/8", 'F', "", 12.375, "12 3/8"},
        {"12.375\r", 'F', "", 12.375, "12 3/8"},
        {"0.375\r", 'F', "", 0.375, "3/8"},
        {"12345.5\r", 'F', "", 12345.5, "12345 1/2"},
        {"12345 1/2", 'F', "", 12345.5, "12345 1/2"},
        {"65535 3/32", 'F', "", 65535.09375, "65535 3/32"},
        {"12.3\r", 'F', "closest fraction", 12.3125, "12 5/16"},
        {"12.99\r", 'F', "closest fraction", 13, "13"},
        {"65535.99\r", 'F', "limited to 65535", 65535, "65535"},
        {"12 3/8", 'D', "two decimal places", 12.38, "12.38"},
        {"12 3/4", 'D', "", 12.75, "12.75"},
        {"0.290\r", 'D', "", 0.29, "0.29"},
        {"70000\r", 'D', "limited to 65535", 65535, "65535.00"},
        {"70000.5\r", 'D', "", 65535.5, "65535.50"},
        {"7.5\r", 'I', "will be truncated", 7, "7"},
        {"9999999999", 'I', "", 4294967295, "4294967295"},
        {"\x1B", 'F', "", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        console.type(c.keys);
        if (!c.warning.empty()) console.then(shows(c.warning)).press(Key::Space);
        const FieldResult result = edit(c.type);
        EXPECT_DOUBLE_EQ(result.value, c.value);
        EXPECT_EQ(result.text, c.text);
        EXPECT_EQ(result.key, key_for(std::string_view(c.keys).back()));
        // A warning that failed to appear would leave its key behind for the next case.
        ASSERT_TRUE(console.script_finished());
        EXPECT_THAT(screen_text(), Not(HasSubstr("Storage Type")));
    }
    EXPECT_EQ(console.bells(), 0);
}

TEST_F(PriceFieldTest, CoarserFormatStillGivesATextThatReads) {
    console.type("12.99\r");
    const FieldResult result = prc_edit_price_field(kField, "", PriceType::TwoDecimals, PriceType::Fraction);
    EXPECT_DOUBLE_EQ(result.value, 12.99);
    EXPECT_EQ(result.text, "13");
}

TEST_F(PriceFieldTest, RefusesWhatCannotBecomeAPrice) {
    // Each second text lists keys refused after the first one. Numerators must be odd and below
    // 32, so "12 " refuses 0, 4, 6 and 8, and "12 3" refuses another 3. Denominators are powers of
    // two up to 32 that suit the numerator: 3/ refuses 2 and 17/ refuses 4.
    const std::pair<std::string, std::string> refused_after[] = {
        {"", " /a-\t"},  {"4", "/"},         {"33", "/"},    {"123456", " "}, {"123456", "."}, {"1.5", ". /"},
        {"1.2345", "6"}, {"12 ", "0468 ./"}, {"12 1", "02"}, {"12 3", "3"},   {"12 5", "1"},   {"1/", "6/."},
        {"3/", "2"},     {"17/", "4"},       {"1/1", "2"},   {"1/3", "6"},
    };
    for (const auto& [typed, refused] : refused_after) {
        const int bells = console.bells();
        console.type(typed + refused).then([typed = typed] {
            EXPECT_EQ(screen_at(21, 31, 10), typed + std::string(10 - typed.size(), ' '));
        });
        // Emptying the field first means that no half-typed fraction such as 1/ is left when Esc
        // ends the edit.
        console.press(Key::CtrlD).press(Key::Esc);
        edit('F');
        EXPECT_EQ(console.bells() - bells, std::ssize(refused)) << typed;
    }
}

TEST_F(PriceFieldTest, EditsTheInitialText) {
    // From 123.75, Left does nothing at the start, Del leaves 23.75 and 4 replaces the 3.
    console.then(shows("Price?"))
        .press(Key::Left)
        .press(Key::Del)
        .press(Key::Right)
        .type("4")
        .then(shows("24.75"));
    console.press(Key::Left);
    console.press(Key::Ins)
        .type("1")
        .press(Key::End)
        .press(Key::Right)
        .press(Key::Backspace)
        .then(shows("214.7\n"));
    // The cursor stands behind 21 when CtrlK cuts the rest; leaving then fills in the two
    // decimals.
    console.press(Key::Home).press(Key::Right, 2).press(Key::CtrlK).press(Key::Up);
    EXPECT_EQ(edit('D', "123.75").key, Key::Up);
    EXPECT_EQ(screen_at(21, 31, 6), "21.00 ");
    EXPECT_EQ(colours_at(21, 31), colours().field_display);
    EXPECT_THAT(screen_row(kPromptRow), IsEmpty());
}

TEST_F(PriceFieldTest, TypingAtTheStartReplacesTheOldPrice) {
    // The first accepted key clears the old price. The refused x does not, so 12.5 stays.
    const struct {
        const char* old_text;
        const char* keys;
        double value;
    } cases[] = {
        {"12.50", "13.25\r", 13.25}, {"12.50", ".75\r", 0.75}, {"12 1/2", "9 3/4", 9.75},
        {"112.50", "7\r", 7},        {"12.50", "x\r", 12.5},
    };
    for (const auto& c : cases) {
        console.type(c.keys);
        EXPECT_DOUBLE_EQ(edit('D', c.old_text).value, c.value) << c.keys;
    }
    EXPECT_EQ(console.bells(), 1);

    // Ins pressed first keeps the old price and puts the 1 before it.
    console.press(Key::Ins).type("1\r");
    EXPECT_DOUBLE_EQ(edit('D', "12.50").value, 112.5);
}

TEST_F(PriceFieldTest, FullTextTakesNothingBehindIt) {
    console.press(Key::End).type("2\r");
    EXPECT_EQ(edit('I', "1234567890").text, "1234567890");
    EXPECT_EQ(console.bells(), 1);
}

TEST_F(PriceFieldTest, PassesAPriceInThirtySecondsAboveTenThousandThrough) {
    console.type("\r");
    const FieldResult result = edit('F', "12345 1/2");
    EXPECT_DOUBLE_EQ(result.value, 12345.5);
    EXPECT_EQ(result.text, "12345 1/2");
    EXPECT_EQ(console.bells(), 0);

    // A single Esc is enough for both the message and the field, and the refused price counts as
    // 0.
    console.type("70000 1/2").then(shows("Integer portion of transaction too large.")).press(Key::Esc);
    EXPECT_DOUBLE_EQ(edit('F').value, 0);
    EXPECT_EQ(console.bells(), 1);
}

TEST_F(PriceFieldTest, StartsAgainAfterATextThatIsNoPrice) {
    // Keys are judged one by one, so 9/4 gets through typing and fails as a whole. The message
    // takes no key for itself: the 5 that follows already starts the new price.
    console.type("12 9/4")
        .then(shows("Fraction portion of transaction is an invalid entry."))
        .type("5 31/32\r");
    EXPECT_EQ(edit('F').value, 5.96875);
    EXPECT_EQ(console.bells(), 1);
}

}  // namespace
}  // namespace zqr::test
