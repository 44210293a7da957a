#pragma once

// The selection criteria screen. Its fields are the file's: six pairs, two minimums and two conditions.

#include <string>
#include <string_view>

#include "lib/forms/field_editor.h"

namespace zqr::criteria {

// The screen cannot be left while a pair lets no option pass. With every field at its default the file is
// removed, so that the analysis screens nothing.
void crit_edit_selection_criteria();

// The fields' texts from the file, or the defaults.
FieldBuffers crit_load_selection_criteria();

// False after the file error window.
bool crit_save_selection_criteria(const FieldBuffers& texts);

std::string crit_selection_default(int field);

// Shows a default number as "No Limit", and a condition in words.
void crit_show_selection_field(std::string_view text, int field);

// Tells what is wrong with the pair that a field belongs to.
void crit_selection_error(int field);

}  // namespace zqr::criteria
