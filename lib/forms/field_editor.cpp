/*
 * Edits one form field in a loop: the view shows the text and waits for a key, and Editor turns
 * the key into a change, a cursor move or the end of the edit. Text, position and insert mode lie
 * in one FieldText, which the fld_ helpers change in place. fld_edit() surrounds the loop with the
 * prompt and the final display on the text screen, while fld_edit_in() runs it on any view.
 * Numeric limits are applied once, when the edit ends.
 */
#include "lib/forms/field_editor.h"

#include <algorithm>
#include <array>

#include "lib/help/help.h"
#include "lib/prices/price_text.h"
#include "lib/screen/machine.h"
#include "lib/screen/screen.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"

namespace zqr {
namespace {

bool has_separators(FieldType type) {
    return type == FieldType::Integer || type == FieldType::Decimal;
}

// These types get a value and limits when the edit ends. The two digit types belong here but are
// displayed without separators.
bool is_numeric(FieldType type) {
    return has_separators(type) || type == FieldType::Digits || type == FieldType::RightDigits;
}

// What a key does to the edit.
enum class Next : bool { Stay, Leave };

// A cursor move that reports false has nowhere to go, and the edit ends.
Next leave_unless(bool moved) {
    return moved ? Next::Stay : Next::Leave;
}

// Keeps references to the view and the field, so both must outlive it.
class Editor {
public:
    Editor(FieldView& view, const FieldDesc& field, std::string_view initial)
        : view_(view), field_(field), edit_(field, initial) {}

    FieldResult run() {
        for (;;) {
            const bool on_punctuation = edit_.is_fixed(edit_.position);
            // On fixed punctuation no key is awaited. The picture's own character is stored as if
            // typed, without the character check, which carries the cursor over it.
            const Key key =
                on_punctuation ? key_for(edit_.picture[edit_.position]) : view_.show_and_wait(edit_);
            const Next next = on_punctuation ? store(key_char(key)) : handle(key);
            // Tested after the key has taken effect, so it is the new text that counts: Ctrl-D in
            // a required field clears it and beeps, and Enter then beeps instead of leaving. Esc
            // may leave the field empty, and F1 only shows help, so neither beeps.
            if (field_.required && edit_.text.empty() && key != Key::Esc && key != Key::F1) {
                sys_beep();
            } else if (next == Next::Leave) {
                return result(key);
            }
        }
    }

private:
    Next handle(Key key) {
        if (is_extended(key)) return handle_extended(key);
        // Comes before the printable test, so a character that also ends the edit is not typed
        // into the text. An unset also_left_by equals no key.
        if (view_.leaves_field(key) || key == field_.also_left_by) return Next::Leave;
        if (is_printable(key)) return type(key_char(key));
        if (key == Key::CtrlD) {
            edit_.text.clear();
            edit_.position = 0;
        }
        if (key == Key::CtrlK) fld_delete_to_end(edit_);
        // Steps back first and then deletes at the new position; if the step fails, nothing is
        // deleted.
        if (key == Key::Backspace && fld_backspace_move(edit_)) fld_delete_char(edit_);
        return Next::Stay;
    }

    Next handle_extended(Key key) {
        // In other field types these two keys reach the switch below and go to the start and the
        // end of the text.
        const bool by_words = field_.type == FieldType::Words || field_.type == FieldType::UpperWords;
        if (by_words && key == Key::CtrlLeft) return leave_unless(fld_word_left(edit_));
        if (by_words && key == Key::CtrlRight) return leave_unless(fld_word_right(edit_));
        switch (key) {
        case Key::Left: return leave_unless(fld_cursor_left(edit_));
        case Key::Right: return leave_unless(fld_cursor_right(edit_));
        case Key::F1: view_.show_help(); break;
        case Key::Home:
        case Key::CtrlLeft: edit_.position = 0; break;
        // Stays on a visible position even when the text is full: with width 5 and five characters
        // End gives 4, where Ctrl-Right gives 5.
        case Key::End: edit_.position = std::min(txt_length(edit_.text), edit_.width - 1); break;
        case Key::CtrlRight: edit_.position = txt_length(edit_.text); break;
        case Key::Ins: fld_toggle_insert(edit_); break;
        case Key::Del: fld_delete_char(edit_); break;
        default: return fld_is_paging_key(key) ? Next::Leave : Next::Stay;
        }
        return Next::Stay;
    }

    Next type(char character) {
        edit_.position = std::min(edit_.position, edit_.width - 1);  // Ctrl-Right goes beyond a full text
        const FieldType rule =
            field_.type == FieldType::Picture
                ? static_cast<FieldType>(txt_char_at(field_.position_types, edit_.position))
                : field_.type;
        if (fld_check_char(character, rule, field_.valid_chars, edit_) != CharCheck::Refused) {
            return store(character);
        }
        sys_beep();
        return Next::Stay;
    }

    // Filling the last position ends the edit without Enter: at width 3, a position of 3 leaves
    // the field.
    Next store(char character) {
        fld_put_char(character, edit_);
        return leave_unless(edit_.position < edit_.width);
    }

    FieldResult result(Key key) const {
        FieldResult outcome{.key = key, .text = edit_.text};
        std::string& text = outcome.text;
        // A single fixed character at the start was put there by run() and not by the user, so the
        // field counts as empty.
        if (field_.type == FieldType::Picture && text.size() == 1 && edit_.is_fixed(0)) text.clear();
        if (is_numeric(field_.type) && !text.empty()) {
            // May replace the text as well, so that text and value agree: 45 with a maximum of
            // "30" becomes "30" and 30.0. This happens after Esc too. An empty text is not clamped
            // and keeps the value 0.
            outcome.value = fld_clamp_value(field_.max_text, field_.min_text, text);
        }
        while (text.size() > 1 && text.back() == ' ') text.pop_back();
        return outcome;
    }

    FieldView& view_;
    const FieldDesc& field_;
    FieldText edit_;
};

// The padded picture is drawn first and wipes the old content; where the text is shorter, the
// picture remains visible.
void show_field(const FieldDesc& field, ColourPair colours, std::string_view picture, std::string_view text) {
    scr_print_at(field.row, field.col, colours, txt_pad_right(picture, field.width()));
    scr_print_at(field.row, field.col, colours, text);
}

class TextScreenView final : public FieldView {
public:
    explicit TextScreenView(const FieldDesc& field) : field_(field) {}

    Key show_and_wait(const FieldText& edit) override { return fld_show_and_wait(field_, edit); }
    void show_help() override { hlp_show_message(field_.help); }

private:
    const FieldDesc& field_;
};

// Commas that would push a digit or the sign out of the field are left out.
std::string grouped_text(const FieldDesc& field, const std::string& text) {
    // At width 6, 12345 is shown as 12,345, but 123456 would need seven positions and stays
    // without a comma.
    const std::string whole = txt_trim(prc_add_thousands_separators(text, kScreenColumns));
    return txt_right_justify(txt_length(whole) <= field.width() ? whole : text, field.width());
}

}  // namespace

FieldResult fld_edit(const FieldDesc& field, std::string_view initial) {
    scr_show_prompt(colours().field_edit, field.prompt);
    // Drops keys pressed before the field was ready, which would otherwise be taken as input.
    kbd_flush();
    TextScreenView view(field);
    FieldResult result = fld_edit_in(view, field, initial);
    // The empty picture blanks the field first, so no picture marks stay behind. Separators go to
    // the screen only; the returned text has none added.
    show_field(field, colours().field_display, {}, fld_display_text(field, result.text));
    scr_blank(kPromptLine);
    return result;
}

void fld_show(const FieldDesc& field, ColourPair colours, std::string_view text) {
    show_field(field, colours, field.picture, text);
}

// The cursor is visible only during the wait, and its shape tells insert from overwrite mode.
Key fld_show_and_wait(const FieldDesc& field, const FieldText& edit) {
    show_field(field, colours().field_edit, edit.picture, edit.text);
    scr_set_cursor(field.row, field.col + edit.position);
    scr_show_cursor(edit.inserting ? kBlockCursor : kUnderlineCursor);
    const Key key = kbd_get_key();
    scr_hide_cursor();
    return key;
}

FieldBuffers fld_alloc_buffers(std::span<const FieldDesc> form) {
    return FieldBuffers(form.size());
}

// Compares as numbers but puts in the limit's own text, so its way of writing is kept. A value
// equal to a limit leaves the text alone.
double fld_clamp_value(std::string_view max_text, std::string_view min_text, std::string& text) {
    const double typed = txt_to_double(text);
    if (!max_text.empty() && typed > txt_to_double(max_text)) text = max_text;
    if (!min_text.empty() && typed < txt_to_double(min_text)) text = min_text;
    return txt_to_double(text);
}

bool fld_text_changed(const FieldDesc& field, std::string_view offered, const FieldResult& result) {
    // Only the part of the offered text that fits the field is compared, so cutting a long one is
    // not taken for a change.
    return result.text != offered.substr(0, field.width());
}

bool fld_is_paging_key(Key key) {
    constexpr std::array kKeys{Key::Up,       Key::Down,    Key::PgUp,     Key::PgDn,
                               Key::CtrlHome, Key::CtrlEnd, Key::CtrlPgUp, Key::CtrlPgDn};
    return std::ranges::find(kKeys, key) != kKeys.end();
}

// The paging keys are missing here because handle_extended() asks fld_is_paging_key() about them.
bool FieldView::leaves_field(Key key) const {
    constexpr std::array kKeys{Key::Enter, Key::CtrlEnter, Key::CtrlP,
                               Key::Esc,   Key::Plus,      Key::CtrlBackspace};
    return std::ranges::find(kKeys, key) != kKeys.end();
}

std::string fld_display_text(const FieldDesc& field, const std::string& text) {
    if (has_separators(field.type)) return grouped_text(field, text);
    return field.type == FieldType::RightDigits ? txt_right_justify(text, field.width()) : text;
}

FieldResult fld_edit_in(FieldView& view, const FieldDesc& field, std::string_view initial) {
    return Editor(view, field, initial).run();
}

}  // namespace zqr
