/*
 * Draws a form of labelled fields and runs its editing loop, for any screen that describes itself
 * in a CriteriaForm. Each round edits one field, stores and shows the result, and then lets the
 * key choose the next field. The loop ends when that choice is the field count.
 */
#include "criteria/criteria_form.h"

#include "lib/screen/window.h"
#include "lib/settings/settings.h"

namespace zqr::criteria {
namespace {

int field_count(const CriteriaForm& form) {
    return static_cast<int>(form.criteria.size());
}

int field_after(const CriteriaForm& form, int field, const FieldResult& edit) {
    switch (edit.key) {
    case Key::Up:
    case Key::Left: return form.field_above(field);
    case Key::Down:
    case Key::Right: return form.field_below(field, edit.text);
    case Key::CtrlHome: return 0;
    case Key::CtrlEnd: return field_count(form) - 1;
    case Key::CtrlEnter: return field;
    // One past the last field, which ends the loop in crit_edit_form. The default case gives the
    // same number after the last field.
    case Key::Esc: return field_count(form);
    default: return field + 1;
    }
}

}  // namespace

void crit_draw_form(const CriteriaForm& form, const FieldBuffers& texts) {
    const FrameColours frame = scr_program_frame();
    scr_clear_screen_colours(colours().screen_text);
    scr_draw_box(form.window, FrameStyle::DoubleAcross, frame, form.title);
    for (const int row : form.separator_rows) scr_draw_divider(form.window, row);
    for (int field = 0; field < field_count(form); ++field) {
        const Criterion& criterion = form.criteria[field];
        scr_print(criterion.field.row, form.label_col, criterion.label);
        form.show_field(texts[field], field);
    }
}

void crit_edit_form(const CriteriaForm& form, FieldBuffers& texts) {
    for (int field = 0; field < field_count(form);) {
        const FieldResult edit = fld_edit(form.criteria[field].field, texts[field]);
        const bool kept =
            edit.text.empty() && form.keeps_emptied_text != nullptr && form.keeps_emptied_text(field);
        if (edit.key == Key::CtrlEnter) {
            // The default replaces whatever was typed, and field_after stays on this field so that
            // the user sees it.
            texts[field] = form.default_text(field);
        } else if (!kept) {
            texts[field] = edit.text;
        }
        // Shows the stored text and not the edited one, so a kept text or a default appears at
        // once.
        form.show_field(texts[field], field);
        field = field_after(form, field, edit);
    }
}

}  // namespace zqr::criteria
