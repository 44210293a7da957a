/*
 * Changes a field's text and cursor for one key at a time, all of it in the FieldText that the
 * caller passes in. A typed character takes two calls: fld_check_char() judges it, and
 * fld_put_char() stores it without a test of its own. In picture and date fields the punctuation
 * splits the text into runs, and inserting or deleting in one run must leave the later ones in
 * their places. The cursor may stand just past the end of the text.
 */
#include "lib/forms/field_text.h"

#include <algorithm>

#include "lib/calendar/date_text.h"
#include "lib/text/text.h"

namespace zqr {
namespace {

bool has_fixed_places(FieldType type) {
    return type == FieldType::Picture || type == FieldType::Date;
}

// A text that fills the field has no room, so typing then overwrites even in insert mode.
bool inserts(const FieldText& edit) {
    return edit.inserting && txt_length(edit.text) < edit.width;
}

// In most fields, typing over the first position starts a new text.
bool starts_new_text(const FieldText& edit) {
    // A price is on this list because prc_type_char() has cleared the old text itself before it
    // calls fld_put_char().
    const bool keeps_text = has_fixed_places(edit.type) || edit.type == FieldType::Choice ||
                            edit.type == FieldType::UpperText || edit.type == FieldType::Price;
    return edit.position == 0 && !inserts(edit) && !keeps_text;
}

// The first fixed position from the cursor on, or the end of the field.
int end_of_run(const FieldText& edit) {
    // With the picture "99/99/99" and the cursor at 3 this gives 5. On punctuation it gives the
    // cursor's own position, and without fixed places the width.
    int pos = edit.position;
    while (pos < edit.width && !edit.is_fixed(pos)) ++pos;
    return pos;
}

bool holds(std::string_view text, char ch) {
    return text.find(ch) != std::string_view::npos;
}

bool accepts_in_number(char ch, FieldType type, const FieldText& edit) {
    if (txt_is_digit(ch)) return true;
    if (ch == '-') return edit.position == 0 && !holds(edit.text, '-');
    return ch == '.' && type == FieldType::Decimal && !holds(edit.text, '.');
}

// A ticker may begin with '#' or '$'. Two characters may follow a dash, and one an '@'.
bool accepts_in_ticker(char ch, const FieldText& edit) {
    const auto dashes = std::ranges::count(edit.text, '-');
    const bool has_at = holds(edit.text, '@');
    const bool at_start = edit.position == 0;
    const char previous = txt_char_at(edit.text, edit.position - 1);
    switch (ch) {
    // Allows two dashes at most, not side by side and not in front.
    case '-': return !at_start && dashes <= 1 && previous != '-';
    case '#':
    case '$': return at_start;
    case '@': return !at_start && !has_at;
    default: break;
    }
    if (!txt_is_letter(ch) && !txt_is_digit(ch)) return false;
    // One character may follow the '@'. The next one finds another character before it and is
    // refused by has_at, if there is no dash.
    if (previous == '@') return true;
    if (dashes == 0) return !has_at;
    // After "AB-" a C passes by the first test and a D by the second. In "AB-CD" an E has the dash
    // three places back and is refused.
    return previous == '-' || txt_char_at(edit.text, edit.position - 2) == '-';
}

CharCheck check_date_char(char ch, FieldText& edit) {
    switch (day_check_date_key(ch, edit.position, edit.text)) {
    case DateKeyCheck::Accepted: return CharCheck::Accepted;
    case DateKeyCheck::Corrected: return CharCheck::Corrected;
    default: return CharCheck::Refused;
    }
}

bool accepts(char ch, FieldType type, std::string_view valid_chars, const FieldText& edit) {
    switch (type) {
    case FieldType::Alphanumeric: return txt_is_letter(ch) || txt_is_digit(ch);
    case FieldType::Choice: return holds(valid_chars, ch);
    case FieldType::Digits:
    case FieldType::RightDigits: return txt_is_digit(ch);
    case FieldType::Integer:
    case FieldType::Decimal: return accepts_in_number(ch, type, edit);
    case FieldType::Ticker: return accepts_in_ticker(ch, edit);
    // Price fields land here too, but their rules are in prc_type_char().
    default: return true;
    }
}

void overwrite(char ch, FieldText& edit) {
    // With "12" and the cursor at 2, the text must grow to three characters before index 2 can be
    // written.
    edit.text = txt_pad_right(edit.text, edit.position + 1);
    edit.text[edit.position] = ch;
}

// The character pushed off the end of the run is lost.
void insert_in_run(char ch, FieldText& edit) {
    const int end = end_of_run(edit);
    // On punctuation the run is empty, and the deletion below would take the new character out
    // again.
    if (end == edit.position) {
        overwrite(ch, edit);
        return;
    }
    // Typing 9 at the start of "12/34" makes "912/34". Deleting at 2, the end of the run, gives
    // "91/34" with the slash back in its place.
    txt_insert_chars(edit.position, 1, ch, edit.text);
    txt_delete(end, 1, edit.text);
}

}  // namespace

FieldText::FieldText(const FieldDesc& field, std::string_view initial)
    : type(field.type),
      width(field.width()),
      picture(field.picture.empty() && field.type == FieldType::Date ? day_build_picture() : field.picture),
      text(initial.substr(0, field.width())) {}

// In "99/99/99" positions 2 and 5 are fixed. Letters, digits and blanks in a picture are places to
// type in.
bool FieldText::is_fixed(int pos) const {
    const char ch = txt_char_at(picture, pos);
    return has_fixed_places(type) && ch > ' ' && !txt_is_letter(ch) && !txt_is_digit(ch);
}

bool fld_cursor_left(FieldText& edit) {
    int pos = edit.position - 1;
    while (edit.is_fixed(pos)) --pos;
    // The cursor is stored only after this test, so under "(999)" it stays at 1 instead of landing
    // on the parenthesis.
    if (pos < 0) return false;
    edit.position = pos;
    return true;
}

bool fld_cursor_right(FieldText& edit) {
    // In a field of width 8 the cursor stops at 7, and in a shorter text just past its last
    // character.
    if (edit.position >= txt_length(edit.text) || edit.position + 1 >= edit.width) return false;
    ++edit.position;
    return true;
}

bool fld_word_left(FieldText& edit) {
    // From position 4 of "one two" the blank is skipped first, then the word, which ends at 0. The
    // cursor must not be beyond the text's end, as the loops index without a check.
    if (edit.position == 0) return false;
    while (edit.position > 0 && edit.text[edit.position - 1] == ' ') --edit.position;
    while (edit.position > 0 && edit.text[edit.position - 1] != ' ') --edit.position;
    return true;
}

bool fld_word_right(FieldText& edit) {
    const int end = txt_length(edit.text);
    if (edit.position >= end) return false;
    while (edit.position < end && edit.text[edit.position] != ' ') ++edit.position;
    while (edit.position < end && edit.text[edit.position] == ' ') ++edit.position;
    return true;
}

// The caller deletes only if this returns true. At position 0 a deletion would take the character
// under the cursor.
bool fld_backspace_move(FieldText& edit) {
    return fld_cursor_left(edit);
}

void fld_toggle_insert(FieldText& edit) {
    edit.inserting = !edit.inserting;
}

void fld_delete_char(FieldText& edit) {
    if (edit.is_fixed(edit.position)) return;
    const int end = end_of_run(edit);
    // Must be measured before the deletion shortens the text.
    const bool text_follows_run = txt_length(edit.text) > end;
    txt_delete(edit.position, 1, edit.text);
    // Deleting at the start of "12/34" leaves "2/34", and the blank put in at 1 restores the
    // slash's place: "2 /34".
    if (text_follows_run) txt_insert_chars(end - 1, 1, ' ', edit.text);
}

void fld_delete_to_end(FieldText& edit) {
    const int end = end_of_run(edit);
    // Later runs keep their places because this one is blanked, not cut: "12/34/56" from position
    // 3 becomes "12/  /56".
    if (txt_length(edit.text) > end) {
        txt_overwrite_fill(' ', edit.text, edit.position, end - edit.position, edit.width + 1);
    } else {
        txt_delete(edit.position, edit.width, edit.text);
    }
}

CharCheck fld_check_char(char& character, FieldType type, std::string_view valid_chars, FieldText& edit) {
    if (type == FieldType::Date) return check_date_char(character, edit);
    // This comes before the test, so the letters in a Choice field's valid_chars must be capitals
    // to match.
    if (type != FieldType::Words && type != FieldType::Text) character = txt_upper(character);

    // A text that is about to go has no say: its point must not turn a new ".5" into "5".
    FieldText remaining = edit;
    // Only the copy is cleared, since a refused character must leave the text as it was.
    // fld_put_char() clears the real one by the same test.
    if (starts_new_text(edit)) remaining.text.clear();
    return accepts(character, type, valid_chars, remaining) ? CharCheck::Accepted : CharCheck::Refused;
}

void fld_put_char(char character, FieldText& edit) {
    // Comes before inserts(), which is false for a full text, whereas a run can take an insertion
    // by dropping its last character.
    if (edit.inserting && has_fixed_places(edit.type)) {
        insert_in_run(character, edit);
    } else if (inserts(edit)) {
        txt_insert_chars(edit.position, 1, character, edit.text);
    } else {
        if (starts_new_text(edit)) edit.text.clear();
        overwrite(character, edit);
        // Also reached in insert mode when the text is full, which ends that mode.
        edit.inserting = false;
    }
    // The position may now equal the width, which prc_type_char() reports as Completed.
    ++edit.position;
}

}  // namespace zqr
