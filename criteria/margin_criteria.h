#pragma once

// The margin criteria screen. Field 0 is the answer on maintenance margin; the file's values follow.

#include <string>

#include "lib/forms/field_editor.h"

namespace zqr::criteria {

// However the screen is left, what it shows is saved.
void crit_edit_margin_criteria();

// The fields' texts from the file, or the defaults.
FieldBuffers crit_load_margin_criteria();

// False after the file error window.
bool crit_save_margin_criteria(const FieldBuffers& texts);

std::string crit_margin_default(int field);

}  // namespace zqr::criteria
