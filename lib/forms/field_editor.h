#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/forms/field.h"
#include "lib/forms/field_text.h"
#include "lib/screen/colours.h"

namespace zqr {

// Lets the user edit a field, with its prompt on the prompt line and its help on F1, until a key leaves it.
// The screen that calls it decides by that key which field comes next.
FieldResult fld_edit(const FieldDesc& field, std::string_view initial = {});

// Blanks a field, then writes its picture and the text over it.
void fld_show(const FieldDesc& field, ColourPair colours, std::string_view text);

// Shows a field that is being edited, with the cursor in it, and waits for a key.
Key fld_show_and_wait(const FieldDesc& field, const FieldText& edit);

// The texts of a form, one for each field.
using FieldBuffers = std::vector<std::string>;
FieldBuffers fld_alloc_buffers(std::span<const FieldDesc> form);

// Brings a number's text within the limits, of which an empty one is none, and returns its value.
double fld_clamp_value(std::string_view max_text, std::string_view min_text, std::string& text);

// Whether a field was left with another text than it was offered. A figure that its text rounds (2 1/16
// offered as 2.06) keeps its exact value when the field is only passed through.
bool fld_text_changed(const FieldDesc& field, std::string_view offered, const FieldResult& result);

// Whether the key that ended a field stands for Enter, as the character that fills a field does.
constexpr bool fld_is_enter(Key key) {
    return !is_extended(key) && key != Key::Esc && key != Key::CtrlBackspace;
}

// Up, Down, PgUp, PgDn, and Ctrl with Home, End, PgUp or PgDn: the extended keys that leave every field.
bool fld_is_paging_key(Key key);

// --- For an editor that draws somewhere else than on the text screen

// Where a field is shown while it is edited, and which keys leave it.
class FieldView {
public:
    virtual ~FieldView() = default;

    // Shows the text with the cursor in it, and waits for a key.
    virtual Key show_and_wait(const FieldText& text) = 0;
    virtual void show_help() = 0;

    // Whether an ASCII key leaves the field: Enter, Ctrl-Enter, Ctrl-P, Esc, '+' and Ctrl-Backspace do.
    virtual bool leaves_field(Key key) const;
};

// A text as it stands in its field after the edit: numbers on the right, with separators where they fit.
std::string fld_display_text(const FieldDesc& field, const std::string& text);

// The editor's key loop and the tidying of its result: numbers clamped, trailing blanks cut.
FieldResult fld_edit_in(FieldView& view, const FieldDesc& field, std::string_view initial);

}  // namespace zqr
