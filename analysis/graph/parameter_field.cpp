/*
 * Edits the graph's parameters in place, one field at a time. A table gives each parameter its
 * row, type, help and prompt, and the general field editor does the editing through a view that
 * draws on the graphics screen and reads the keys. The resulting text goes into GraphParameters,
 * and the field is drawn again from there.
 */
#include "analysis/graph/parameter_field.h"

#include <algorithm>
#include <array>

#include "analysis/graph/graph_help.h"
#include "analysis/help.h"
#include "lib/forms/field_editor.h"

namespace zqr::analysis {
namespace {

// The fields share a column and a size, and differ in row, type, help and prompt. Only a date has
// a picture, which keeps its slashes in view while it is typed.
constexpr FieldDesc parameter_field(int row, FieldType type, Help help, std::string_view prompt) {
    return {.row = row,
            .col = 23,
            .size = 9,
            .type = type,
            .help = help,
            .picture = type == FieldType::Date ? "  /  /  " : "",
            .prompt = prompt};
}

// By GraphParameter.
constexpr std::array<FieldDesc, kGraphParameterCount> kFields{
    parameter_field(4, FieldType::Date, Help::GraphDate,
                    "Use cursor keys to select field,enter analysis date,(+-),F1 (help),or ESC"),
    parameter_field(5, FieldType::Decimal, Help::GraphIndicatedValue,
                    "Use cursor keys to select field,enter indicated value,(+-),F1 (help),or ESC"),
    parameter_field(6, FieldType::Decimal, Help::GraphVolatility,
                    "Use cursor keys to select field,enter volatility,(+-),F1 (help),or ESC"),
    parameter_field(7, FieldType::Decimal, Help::GraphDividend,
                    "Use cursor keys to select field,enter dividend,(+-),F1 (help),or ESC"),
    parameter_field(8, FieldType::Decimal, Help::GraphInterestRate,
                    "Use cursor keys to select field,enter interest rate,(+-),F1 (help),or ESC"),
};

FieldPlace place_of(const FieldDesc& field) {
    return {field.col, field.row, field.width()};
}

// Holds references only, so the screen and the field must outlive it. It lives for one edit, and
// its field stands in the constant table.
class GraphFieldView final : public FieldView {
public:
    GraphFieldView(GraphScreen& screen, const FieldDesc& field) : screen_(screen), field_(field) {}

    Key show_and_wait(const FieldText& edit) override {
        const FieldPlace place = place_of(field_);
        // The position may lie one past the last cell: in a field 9 wide, position 9 is shown at
        // 8.
        const int cursor = std::min(edit.position, place.width - 1);
        pgr_draw_field(screen_, place, FieldLook::Edit, edit.text, edit.picture);
        pgr_draw_field_cursor(screen_, place, cursor, true);
        const Key key = kbd_get_key();
        // Erased at the same place before the key is handed on, so that no line stays behind when
        // the edit ends.
        pgr_draw_field_cursor(screen_, place, cursor, false);
        return key;
    }

    // A single id is passed as a list of one, so the prompt offers no paging.
    void show_help() override { pgr_show_help(screen_, {&field_.help, 1}); }

    // Minus ends the edit, because the graph takes it as a step down. CtrlP stays in the field
    // whatever the base class says of it.
    bool leaves_field(Key key) const override {
        return key == Key::Minus || (key != Key::CtrlP && FieldView::leaves_field(key));
    }

private:
    GraphScreen& screen_;
    const FieldDesc& field_;
};

}  // namespace

FieldPlace pgr_parameter_place(GraphParameter parameter) {
    return place_of(kFields[static_cast<int>(parameter)]);
}

Key pgr_edit_parameters(GraphScreen& screen, GraphParameters& parameters, GraphParameter parameter) {
    const FieldDesc& field = kFields[static_cast<int>(parameter)];
    pgr_show_prompt(screen, kGraphPromptRow, field.prompt);
    kbd_flush();
    GraphFieldView view(screen, field);
    const FieldResult result = fld_edit_in(view, field, parameters.text(parameter));
    parameters.set(parameter, result.text);
    // Read back from the parameters and not from the edit, since set may have moved the value to a
    // limit.
    pgr_draw_field(screen, place_of(field), FieldLook::Display,
                   fld_display_text(field, parameters.text(parameter)));
    return result.key;
}

}  // namespace zqr::analysis
