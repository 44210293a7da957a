#pragma once

// The graph's screen as a grid of 80 by 25 cells. Columns count from 0 and rows from 1: a row's number
// measures its foot from the top of the screen. Both may be fractions.

#include <string_view>

#include "analysis/graph/display.h"
#include "analysis/graph/saved_graphics.h"
#include "lib/numbers/saturate.h"

namespace zqr::analysis {

inline constexpr int kGraphPromptRow = 25;

struct GridPos {
    double col = 0.0;
    double row = 0.0;
};

struct GraphScreen {
    explicit GraphScreen(const GraphDisplay& shown_on)
        : display(shown_on), metrics(pgr_get_screen_metrics(shown_on.display_class)) {}

    GraphDisplay display;
    GraphScreenMetrics metrics;
    bool grid = false;  // rows of dots from the ticks of the vertical axis
    SavedGraphics under_help;

    const ScreenColours& colours() const { return display.colours; }
    int text_colour() const { return colours().screen_text.fg; }
    int background() const { return colours().screen_text.bg; }

    int x_of(double col) const { return saturate<int>(col * metrics.cell_width); }
    int y_of(double row) const { return saturate<int>(row * metrics.cell_height); }
    Box box_of(GridPos from, GridPos to) const {
        return {x_of(from.col), y_of(from.row), x_of(to.col), y_of(to.row)};
    }

    void print(GridPos at, int colour, std::string_view text) const;

    // A little higher, in line with the texts of fields.
    void print_raised(GridPos at, int colour, std::string_view text) const;

    void erase(const Box& area) const;
};

// A run of cells in one row.
struct FieldPlace {
    int col = 0;
    int row = 0;
    int width = 0;
};

enum class FieldLook { Display, Edit, Plain };

// Draws a field's bar with its text, and with the picture where the text ends.
void pgr_draw_field(const GraphScreen& screen, const FieldPlace& place, FieldLook look, std::string_view text,
                    std::string_view picture = {});

// Draws or erases the line under a position of the field that is being edited.
void pgr_draw_field_cursor(const GraphScreen& screen, const FieldPlace& place, int position, bool on);

// Blanks a whole row and writes a prompt on it, from a column or in the middle.
void pgr_show_prompt(const GraphScreen& screen, int row, int col, std::string_view text);
void pgr_show_prompt(const GraphScreen& screen, int row, std::string_view text);

}  // namespace zqr::analysis
