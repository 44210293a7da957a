#pragma once

#include "lib/forms/field.h"
#include "lib/settings/settings.h"

namespace zqr {

// The width, the domain and the prompt of a settings text, binding on whatever program writes the page.
const FieldDesc& prm_setup_field(SettingsField field);

}  // namespace zqr
