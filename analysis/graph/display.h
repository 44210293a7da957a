#pragma once

// The graphics mode that the graph gets on each board of the settings, with its measures and colours.

#include <optional>
#include <string_view>

#include "graphics/modes.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"

namespace zqr::analysis {

enum class GraphDisplayClass { Hercules, Lines200, Lines350, Lines480 };

// In pixels.
struct GraphScreenMetrics {
    float row_unit = 0.0F;  // a division of the vertical axis
    float cell_width = 0.0F;
    float cell_height = 0.0F;
    float baseline_offset = 0.0F;  // of a text, above the foot of its row
    int field_top = 0;             // of a field's bar, from the foot of its row
    int field_bottom = 0;
};

GraphScreenMetrics pgr_get_screen_metrics(GraphDisplayClass display_class);

struct GraphDisplay {
    AdapterKind adapter = AdapterKind::EgaVga;
    int mode = 0;
    GraphDisplayClass display_class = GraphDisplayClass::Lines350;
    std::string_view font;

    ScreenColours colours;  // grey on black where the board shows no colours
    ColourPair edited_field;
    int help_text = 0;
};

// Nothing for a board that does not exist.
std::optional<GraphDisplay> pgr_choose_display(const Settings& settings);

inline constexpr int kGraphFont = 0;

// Selects the driver, sets the graphics mode and loads the font.
void pgr_init_graphics(const GraphDisplay& display);

// Shows graphics for as long as it exists, and then the text screen as it was.
class GraphicsSession {
public:
    explicit GraphicsSession(const GraphDisplay& display);
    ~GraphicsSession();
    GraphicsSession(const GraphicsSession&) = delete;
    GraphicsSession& operator=(const GraphicsSession&) = delete;

private:
    SavedRect text_screen_{kWholeScreen};
    int text_mode_ = scr_get_mode().mode;
    AdapterKind adapter_;
};

}  // namespace zqr::analysis
