#pragma once

// The fields of the parameters on the graphics screen.

#include "analysis/graph/graph_screen.h"
#include "analysis/graph/parameters.h"
#include "lib/screen/keyboard.h"

namespace zqr::analysis {

FieldPlace pgr_parameter_place(GraphParameter parameter);

// Lets the user edit one parameter, and returns the key that left its field.
Key pgr_edit_parameters(GraphScreen& screen, GraphParameters& parameters, GraphParameter parameter);

}  // namespace zqr::analysis
