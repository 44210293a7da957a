#pragma once

// The steps of editing a field's text, one for each key. They draw nothing.

#include <string>
#include <string_view>

#include "lib/forms/field.h"

namespace zqr {

// A field's text while it is edited.
struct FieldText {
    // Starts at position 0, overwriting. A date field without a picture gets that of the date order.
    FieldText(const FieldDesc& field, std::string_view initial);

    FieldType type;
    int width;
    std::string picture;
    std::string text;
    int position = 0;
    bool inserting = false;

    // Whether a position holds punctuation of the picture, which typing passes over.
    bool is_fixed(int pos) const;
};

// These return false when the cursor is at that end already. fld_cursor_right() does so too when the move
// takes it out of the field.
bool fld_cursor_left(FieldText& edit);
bool fld_cursor_right(FieldText& edit);
bool fld_word_left(FieldText& edit);
bool fld_word_right(FieldText& edit);

// The move that comes before Backspace deletes.
bool fld_backspace_move(FieldText& edit);

void fld_toggle_insert(FieldText& edit);

// Under a picture both work within the run of positions up to the next punctuation.
void fld_delete_char(FieldText& edit);
void fld_delete_to_end(FieldText& edit);

enum class CharCheck { Accepted, Refused, Corrected };

// Tests a character typed at the cursor by a type's rules. It may upper-case the character, and correct
// another part of a date.
CharCheck fld_check_char(char& character, FieldType type, std::string_view valid_chars, FieldText& edit);

// Stores a character at the cursor, which moves on.
void fld_put_char(char character, FieldText& edit);

}  // namespace zqr
