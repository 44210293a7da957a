#pragma once

// What the two criteria screens have in common: one window with a column of labelled fields.

#include <span>
#include <string>
#include <string_view>

#include "lib/forms/field_editor.h"
#include "lib/screen/screen.h"

namespace zqr::criteria {

struct Criterion {
    std::string_view label;
    FieldDesc field;
};

struct CriteriaForm {
    std::string_view title;
    Rect window;
    int label_col = 0;
    std::span<const int> separator_rows;
    std::span<const Criterion> criteria;

    // Fields are named by their places among the criteria.
    std::string (*default_text)(int field) = nullptr;
    void (*show_field)(std::string_view text, int field) = nullptr;

    // Where Up and Left lead, and where Down and Right do. Going past the last field ends the editing.
    int (*field_above)(int field) = nullptr;
    int (*field_below)(int field, std::string_view text) = nullptr;

    // Whether a field left empty keeps its text, so that the form shows what is saved. Without it none does.
    bool (*keeps_emptied_text)(int field) = nullptr;
};

// Clears the screen and draws the form with its texts.
void crit_draw_form(const CriteriaForm& form, const FieldBuffers& texts);

// Edits from the first field on, until Esc or the end of the form.
void crit_edit_form(const CriteriaForm& form, FieldBuffers& texts);

}  // namespace zqr::criteria
