/*
 * Drives fld_edit with scripted keys and checks the text, value and ending key it returns, the
 * bells it rings and what it leaves on the screen. The whole script is queued before the call;
 * callbacks given to then() run in the middle of the edit, which is how the open field is
 * inspected. A field also ends by itself when its last place is filled, so some scripts have no
 * Enter.
 */
#include "lib/forms/field_editor.h"

#include "lib/settings/settings.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using FieldEditor = SuiteTest;
using enum FieldType;

// The size is one more than the number of characters the field takes: 9 gives eight columns, 10 to
// 17. The valid characters matter to the Choice cases.
constexpr FieldDesc field_of(FieldType type, int size = 9) {
    return {.row = 3, .col = 10, .size = size, .type = type, .valid_chars = "YN", .prompt = "Type here."};
}

TEST_F(FieldEditor, TakesTheCharactersOfItsType) {
    struct Case {
        FieldType type;
        std::string_view initial, typed, text;
        int beeps;
    };
    // Each refused key beeps and leaves the text alone. In "$a$b-cde" the second $ is refused, and
    // so is e, the third letter after the hyphen. In "@a@@bc" the leading @, the doubled @ and the
    // second letter after @ are refused.
    const Case cases[] = {
        {Words, "", "a b-1", "a b-1", 0},
        {UpperWords, "old", "ab  ", "AB", 0},
        {Text, "", " ", " ", 0},
        {UpperText, "old", "a", "Ald", 0},
        {Alphanumeric, "", "a b-1", "AB1", 2},
        {Choice, "", "xy", "Y", 1},
        {Digits, "100", "7", "7", 0},
        {Digits, "", "-1.5", "15", 2},
        {Integer, "", "--1.5-", "-15", 3},
        {Decimal, "", "-1.5.-2", "-1.52", 2},
        {Decimal, "5.00", ".5", ".5", 0},
        {Integer, "-3", "-4", "-4", 0},
        {Ticker, "BRK-A", "xyz", "XYZ", 0},
        {Ticker, "", "-brk--a", "BRK-A", 2},
        {Ticker, "", "$a$b-cde", "$AB-CD", 2},
        {Ticker, "", "@a@@bc", "A@B", 3},
    };
    for (const Case& c : cases) {
        const int bells_before = console.bells();
        console.type(c.typed).press(Key::Enter);
        EXPECT_EQ(fld_edit(field_of(c.type), c.initial).text, c.text) << c.typed;
        EXPECT_EQ(console.bells() - bells_before, c.beeps) << c.typed;
    }
}

TEST_F(FieldEditor, EditsWithTheCursorKeys) {
    struct Case {
        std::vector<Key> keys;
        std::string_view text;
    };
    const Key x = key_for('x');
    const Case cases[] = {
        {{Key::Right, x}, "ax cd"},
        {{Key::Ins, x}, "xab cd"},
        {{Key::End, Key::Backspace, Key::Home, Key::Del}, "b c"},
        {{Key::CtrlRight, Key::CtrlK}, "ab"},
        {{Key::End, Key::CtrlLeft, x}, "ab xd"},
        {{Key::End, Key::CtrlD, x}, "x"},
        {{Key::Backspace, Key::Tab, key_for('\x82')}, "ab cd"},
    };
    for (const Case& c : cases) {
        for (const Key key : c.keys) console.press(key);
        // Esc ends the edit but keeps the changes made so far.
        console.press(Key::Esc);
        EXPECT_EQ(fld_edit(field_of(Words), "ab cd").text, c.text);
    }
}

TEST_F(FieldEditor, LeavesWithTheKeyThatEndedIt) {
    for (const Key key :
         {Key::Left, Key::Right, Key::Up, Key::CtrlPgDn, Key::CtrlEnter, Key::Plus, Key::CtrlBackspace}) {
        console.press(key);
        EXPECT_EQ(fld_edit(field_of(Words)).key, key);
    }
    console.type("abcde");
    EXPECT_EQ(fld_edit(field_of(Words, 6)).key, key_for('e'));

    // Three digits fill a field of size 4, so the cursor stops on the last one and 9 replaces the
    // 3.
    console.press(Key::CtrlRight).type("9");
    EXPECT_EQ(fld_edit(field_of(Digits, 4), "123").text, "129") << "a full field does not grow";
}

TEST_F(FieldEditor, KeepsARequiredFieldOpenWhileEmpty) {
    FieldDesc field = field_of(Digits);
    field.required = true;
    // The first three keys would leave an empty field, but here each only beeps; Esc still gets
    // out.
    console.press(Key::Up).press(Key::Enter).press(Key::Left).press(Key::Esc);
    EXPECT_EQ(fld_edit(field).key, Key::Esc);
    EXPECT_EQ(console.bells(), 3);
}

TEST_F(FieldEditor, ClampsNumbersAndShowsThemAligned) {
    FieldDesc field = field_of(Decimal);
    field.min_text = "1";
    field.max_text = "9999.5";
    console.type("15000").then([] {
        EXPECT_EQ(screen_at(24, 35, 10), "Type here.");
        EXPECT_EQ(colours_at(3, 17), colours().field_edit);
        EXPECT_EQ(scr_get_cursor(), (ScreenPos{3, 15}));
    });
    // The first Enter ends the edit of 15000, which is cut to the maximum. The rest, 0 and Enter,
    // feeds the second edit, which is raised to 1.
    console.type("\r0\r");

    EXPECT_EQ(fld_edit(field).value, 9999.5);
    EXPECT_EQ(screen_at(3, 10, 8), " 9,999.5");
    EXPECT_EQ(colours_at(3, 17), colours().field_display);
    EXPECT_EQ(screen_row(24), "");
    EXPECT_EQ(fld_edit(field).text, "1");
}

// Five columns hold 12345 but not 12,345, so the comma goes rather than a digit.
TEST_F(FieldEditor, ShowsEveryDigitWhereCommasHaveNoRoom) {
    for (const char* number : {"12345", "-1234"}) {
        console.type(number);
        fld_edit(field_of(Integer, 6));
        EXPECT_EQ(screen_at(3, 10, 5), number);
    }
}

TEST_F(FieldEditor, TypesDatesOverThePicture) {
    console.then(shows("MM/DD/YY")).type("022").then(shows("02/2D/YY")).type("900");
    EXPECT_EQ(fld_edit(field_of(Date)).text, "02/29/00");

    // Only the month is typed over. April has no 31st, so the day drops to 30.
    console.type("04\r");
    EXPECT_EQ(fld_edit(field_of(Date), "03/31/95").text, "04/30/95");

    // Backspace blanks a digit without pulling the rest to the left, and the unfinished date is
    // returned as it stands.
    console.press(Key::Right, 2).press(Key::Backspace).press(Key::Enter);
    EXPECT_EQ(fld_edit(field_of(Date), "03/31/95").text, "0 /31/95");
}

TEST_F(FieldEditor, KeepsThePunctuationOfAPictureInPlace) {
    FieldDesc field = field_of(Picture, 8);
    field.picture = "(   )  ";
    field.position_types = "AIIIAUU";

    console.press(Key::Enter);
    EXPECT_EQ(fld_edit(field).text, "");
    console.type("1x23ab");
    EXPECT_EQ(fld_edit(field).text, "(123)AB");
    // Inserting moves only the digits between the brackets: 9 pushes the 3 out and AB stays.
    console.press(Key::Ins).type("9\r");
    EXPECT_EQ(fld_edit(field, "(123)AB").text, "(912)AB");
    // CtrlK clears up to the bracket. The first Left reaches the first digit and the second leaves
    // the field.
    console.press(Key::Right).press(Key::CtrlK).press(Key::Left).press(Key::Left);
    EXPECT_EQ(fld_edit(field, "(123)AB").text, "(1  )AB");
}

}  // namespace
}  // namespace zqr::test
