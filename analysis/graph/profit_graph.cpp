/*
 * Runs the profit graph from the choice of display until the user leaves it. A command loop either
 * edits parameters, which can add curves to the plot, or takes new axes and begins again on a
 * cleared screen. The first curve after each start fixes the scales, and those that follow are
 * drawn to them. Screen, parameters, scales and the legend's count live in one object for the
 * whole run.
 */
#include "analysis/graph/profit_graph.h"

#include <array>
#include <optional>

#include "analysis/graph/frame.h"
#include "analysis/graph/graph_help.h"
#include "analysis/graph/legend.h"
#include "analysis/graph/parameter_field.h"
#include "analysis/graph/plot.h"
#include "analysis/help.h"
#include "lib/text/text.h"

namespace zqr::analysis {
namespace {

// A prompt that is answered with one letter.
struct Menu {
    int col = 0;
    std::string_view prompt;
    std::string_view letters;  // in the order of the choices' enum
    std::span<const HelpId> help;
};

// In the order of the letters in kCommandMenu, as the place of a letter is cast to this type.
enum class Command { Change, Reformat };

constexpr std::array<HelpId, 1> kCommandHelp{Help::Graph};
constexpr std::array<HelpId, 2> kAxisHelp{Help::GraphAxes, Help::GraphAxesContinued};
constexpr std::array<HelpId, 2> kQuantityHelp{Help::GraphQuantities, Help::GraphGreeks};

constexpr Menu kCommandMenu{.col = 7,
                            .prompt = "(C)hange Option Parameters, (R)eformat Graph, F1 for Help, or ESC",
                            .letters = "CR",
                            .help = kCommandHelp};
constexpr Menu kAxisMenu{
    .col = 1,
    .prompt = "Horizontal: (A)sset value, (I)nterest, (V)olatility, (D)ividend, (T)ime, or ESC",
    .letters = "AIVDT",
    .help = kAxisHelp};
// The letters stand in another order than in the prompt, because their place is the value: V gives
// 2 and D gives 5. Rearranging them to match the prompt would select the wrong quantity.
constexpr Menu kQuantityMenu{
    .col = 5,
    .prompt = "Vertical: (P)rofit, (Y)ield, (D)elta, (G)amma, (T)heta, (V)alue, or ESC",
    .letters = "PYVGTD",
    .help = kQuantityHelp};

// Nothing after Esc.
template <typename Choice>
std::optional<Choice> ask(GraphScreen& screen, const Menu& menu) {
    // Shown once, before the loop, since help puts back the screen it covered.
    pgr_show_prompt(screen, kGraphPromptRow, menu.col, menu.prompt);
    for (;;) {
        const Key key = kbd_get_key();
        if (key == Key::Esc) return std::nullopt;
        if (key == Key::F1) pgr_show_help(screen, menu.help);
        // Small letters count as capitals: r is found as R at place 1, which is Reformat in the
        // command menu. A key that is not in the list is ignored and the wait goes on.
        const std::size_t choice = menu.letters.find(txt_upper(key_char(key)));
        if (choice != std::string_view::npos) return static_cast<Choice>(choice);
    }
}

// Esc at either question gives up both, so a format is never half changed and the graph stays as
// it was.
std::optional<GraphFormat> pgr_choose_axes(GraphScreen& screen) {
    const auto axis = ask<GraphAxis>(screen, kAxisMenu);
    if (!axis) return std::nullopt;
    const auto quantity = ask<GraphQuantity>(screen, kQuantityMenu);
    if (!quantity) return std::nullopt;
    return GraphFormat{*axis, *quantity};
}

GraphParameter field_after(GraphParameter field, Key key) {
    const auto moved_by = [&](int rows) {
        // The count is added to keep the sum from going below zero: up from Date gives (0 - 1 + 5)
        // % 5 = 4, the interest rate, and down from there gives 10 % 5 = 0, the date.
        const int index = static_cast<int>(field) + rows + kGraphParameterCount;
        return static_cast<GraphParameter>(index % kGraphParameterCount);
    };
    switch (key) {
    case Key::Up: return moved_by(-1);
    case Key::Down: return moved_by(1);
    case Key::PgUp: return GraphParameter::Date;
    case Key::PgDn: return GraphParameter::InterestRate;
    default: return field;
    }
}

// Keeps a reference to the analysis state, which must outlive it.
class ProfitGraph {
public:
    ProfitGraph(const AnalysisState& state, const GraphDisplay& display)
        : state_(state), screen_(display), parameters_(state) {}

    void pgr_run_graph() {
        start_over({});
        // The loop ends when the answer is empty, that is, on Esc.
        while (const auto command = ask<Command>(screen_, kCommandMenu)) {
            if (command == Command::Change) {
                change_parameters();
            } else if (const std::optional<GraphFormat> format = pgr_choose_axes(screen_)) {
                start_over(*format);
            }
        }
    }

private:
    enum class Curve { First, Further };

    // The frame clears the screen, so it comes before the curve, and the legend counts from its
    // first row again. The parameters are not reset: the new first curve is computed from what the
    // user last entered.
    void start_over(GraphFormat format) {
        format_ = format;
        legend_entries_ = 0;
        pgr_draw_frame(screen_, state_, format);
        add_curve(Curve::First);
    }

    // The first curve sets both scales, so that the numbers on the axes hold for the later ones too.
    void add_curve(Curve curve) {
        const CurveSource source(state_.position, state_.position_kind, parameters_.situation());
        const bool first = curve == Curve::First;
        // The steps must be known before the curve is computed, and the scale, which is taken from
        // the computed values, before it is drawn.
        if (first) steps_ = source.steps(format_.axis);
        const CurveValues values = source.pgr_compute_curve(format_, steps_);
        if (first) {
            scale_ = pgr_scale_vertical(values);
            pgr_draw_scales(screen_, steps_, scale_);
        }
        pgr_draw_curve(screen_, values, scale_);
        const Economics& expected = source.expected();
        // The count moves on only when a row is written, so a curve without figures leaves no gap
        // in the legend.
        if (expected.has_figures()) pgr_add_legend_row(screen_, legend_entries_++, expected);
    }

    // The edit has already stored the typed text when its key comes back. Esc therefore keeps the
    // new value but draws no curve for it.
    void change_parameters() {
        for (GraphParameter field = GraphParameter::Date;;) {
            const Key key = pgr_edit_parameters(screen_, parameters_, field);
            if (key == Key::Esc) return;
            if (key == Key::Plus) parameters_.step(field, 1);
            if (key == Key::Minus) parameters_.step(field, -1);
            // The steps come first, so that the curve shows the stepped value. Extended keys draw
            // nothing, so the user can move through the fields without adding curves.
            if (!is_extended(key)) add_curve(Curve::Further);
            // Plus and Minus leave the field as it is, so a value can be stepped again and again.
            field = field_after(field, key);
        }
    }

    const AnalysisState& state_;
    GraphScreen screen_;
    GraphParameters parameters_;
    // The format, steps and scale belong together: they are set when a graph starts and stay the
    // same for its further curves.
    GraphFormat format_;
    AxisSteps steps_{};
    VerticalScale scale_;
    int legend_entries_ = 0;
};

}  // namespace

void pgr_show_graph(const AnalysisState& state) {
    const std::optional<GraphDisplay> display = pgr_choose_display(settings());
    if (!display) return;
    // Named so that it lasts to the end of the function. The graph is a temporary and is gone
    // before the session ends.
    const GraphicsSession session(*display);
    ProfitGraph(state, *display).pgr_run_graph();
}

}  // namespace zqr::analysis
