#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/help/help_id.h"
#include "lib/screen/keyboard.h"

namespace zqr {

// Which characters a field takes.
enum class FieldType : char {
    Words = 'A',         // any; Ctrl-Left and Ctrl-Right move by words
    Text = 'S',          // any
    UpperWords = 'U',    // as Words, upper-cased
    UpperText = 'E',     // any, upper-cased
    Alphanumeric = 'B',  // letters and digits, upper-cased
    Choice = 'C',        // one of valid_chars, upper-cased
    Date = 'D',          // in the configured date order
    Digits = 'I',
    RightDigits = 'R',  // digits, shown right-aligned afterwards
    Integer = 'N',      // digits and a leading minus
    Decimal = 'M',      // the same and one point
    Ticker = 'T',
    Picture = 'P',  // each position by its letter in position_types
    Price = 'X',    // edited by prc_edit_price_field()
};

// One field of a form. A form is a constexpr table of these:
//
//     constexpr FieldDesc kRateField{.row = 11, .col = 20, .size = 6, .type = FieldType::Decimal,
//                                    .help = Help::Rate, .min_text = "0", .max_text = "30",
//                                    .prompt = "Enter the risk free interest rate."};
struct FieldDesc {
    int row = 0;
    int col = 0;
    int size = 0;  // one more than the positions on the screen
    FieldType type = FieldType::Text;
    bool required = false;  // only Esc leaves it empty
    HelpId help;
    std::string_view picture;         // lies under the text; its punctuation is fixed
    std::string_view position_types;  // Picture fields
    std::string_view valid_chars;     // Choice fields
    std::string_view min_text;        // numeric fields: the limits, or empty for none
    std::string_view max_text;
    std::string_view prompt;
    std::optional<Key> also_left_by;  // a command key of the screen, which other fields ignore

    constexpr int width() const { return size - 1; }

    // The same field on another row, for forms that edit one row of a list.
    constexpr FieldDesc on_row(int other_row) const {
        FieldDesc moved = *this;
        moved.row = other_row;
        return moved;
    }
};

// What editing a field comes to. The text is the edited one whichever key ended the edit, Esc too.
struct FieldResult {
    Key key = Key::Esc;  // the last character typed, when that filled the field
    std::string text;
    double value = 0.0;  // numeric and price fields
};

}  // namespace zqr
