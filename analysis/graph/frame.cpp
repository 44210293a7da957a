/*
 * Draws everything on the graph's screen that surrounds the curves: outer frame, header, the box
 * with the position's legs, the parameters with their values, the axes and the names of what they
 * show. Places are given in text columns and rows, which GraphScreen turns into pixels, and
 * fractions of a row put lines between texts. The device is cleared first, and boxes go before the
 * texts inside them, because later drawing covers earlier.
 */
#include "analysis/graph/frame.h"

#include <array>

#include "analysis/graph/legend.h"
#include "analysis/graph/parameter_field.h"
#include "analysis/graph/plot.h"
#include "analysis/screens/legs_listing.h"
#include "graphics/bars.h"
#include "lib/calendar/date_text.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"

namespace zqr::analysis {
namespace {

// By GraphAxis, by GraphQuantity and by GraphParameter.
constexpr std::array kAxisNames{"price ", "interest ", "volatility", "dividend ", "time(days)"};
// Padded to six characters, so that a vertical label takes rows 10 to 15 whatever the quantity.
constexpr std::array kQuantityNames{"profit", "yield ", "value ", "gamma ", "theta ", "delta "};
// The labels are drawn in a loop up to kGraphParameterCount, so each parameter needs its caption
// here.
constexpr std::array kCaptions{"analysis date", "indicated value", "volatility %", "annual dividend",
                               "interest rate"};

constexpr int kMarginColumn = 2;

// An outline, with a title in a gap of its top.
struct TitledBox {
    GridPos from;
    GridPos to;
    GridPos gap_from;
    GridPos gap_to;
    GridPos title_at;
    std::string_view title;
};

constexpr TitledBox kOuterFrame{.from = {1, 0.5},
                                .to = {78, 23.5},
                                .gap_from = {25, 0},
                                .gap_to = {51, 2},
                                .title_at = {27, 1},
                                .title = "Option - Position Graph"};
// These rules run across the full width of the outer frame.
constexpr std::array kRuledRows{0.7, 2.5, 23.4};

// The gap is wider than the title, which starts two columns into it.
constexpr TitledBox kLegsBox{.from = {36, 3},
                             .to = {77, 8},
                             .gap_from = {50, 3},
                             .gap_to = {61, 3},
                             .title_at = {52, 3.5},
                             .title = "Position"};

void draw_outline(const GraphScreen& screen, GridPos from, GridPos to) {
    const Box box = screen.box_of(from, to);
    gr_draw_rect(box.x1, box.y1, box.x2, box.y2, screen.colours().window_frame.fg, Filled::No);
}

void draw_titled_box(const GraphScreen& screen, const TitledBox& box) {
    draw_outline(screen, box.from, box.to);
    // Erasing has to come between outline and title: it opens the line, and done later it would
    // wipe out the title.
    screen.erase(screen.box_of(box.gap_from, box.gap_to));
    screen.print(box.title_at, screen.colours().window_title, box.title);
}

void draw_outer_frame(const GraphScreen& screen) {
    for (const double row : kRuledRows) {
        // Both corners share a row, which reduces the outline to a horizontal rule.
        draw_outline(screen, {kOuterFrame.from.col, row}, {kOuterFrame.to.col, row});
    }
    // Drawn after the rules, because erasing the title's gap from row 0 to row 2 must also open
    // the rule at row 0.7.
    draw_titled_box(screen, kOuterFrame);
}

// The left half shows the pricing date with the stock price, the right half the analysis date with
// the indicated value.
void draw_header(const GraphScreen& screen, const AnalysisState& state) {
    struct Piece {
        double col;
        int colour;
        // Holds its own text, since the formatted dates and prices have to last until the loop
        // below prints them.
        std::string text;
    };
    constexpr int kHeaderRow = 2;
    const int label = screen.text_colour();
    const int data = screen.colours().field_display.fg;
    const std::array<Piece, 8> pieces{{
        {kMarginColumn, label, "symbol"},
        {10, data, state.ticker},
        {27, data, "date"},
        {32, data, day_format_text(state.pricing_date)},
        {42, data, txt_format_two_decimals(state.stock_price)},
        {51, label, "indicated"},
        {62, data, day_format_text(state.analysis_date)},
        {71, data, txt_format_two_decimals(state.indicated_value)},
    }};
    for (const auto& [col, colour, text] : pieces) screen.print({col, kHeaderRow}, colour, text);
}

void pgr_draw_position_box(const GraphScreen& screen, const PositionLegTable& position) {
    constexpr double kBelowTitle = 0.6;
    draw_titled_box(screen, kLegsBox);
    // The legs start a little below the first row of the text listing, to clear the title in the
    // box's upper edge. Their columns come unchanged from ana_leg_pieces, so both listings line up
    // alike.
    double row = kFirstLegRow + kBelowTitle;
    for (const PositionLeg& leg : position.legs()) {
        for (const auto& [col, text] : ana_leg_pieces(leg)) {
            screen.print({static_cast<double>(col), row}, screen.text_colour(), text);
        }
        ++row;
    }
}

void pgr_draw_parameter_labels(const GraphScreen& screen, const GraphParameters& parameters) {
    for (int i = 0; i < kGraphParameterCount; ++i) {
        const auto parameter = static_cast<GraphParameter>(i);
        // The place comes from the parameter field itself, so a value shown here lies exactly
        // where it is edited.
        const FieldPlace field = pgr_parameter_place(parameter);
        const GridPos at{static_cast<double>(field.col), static_cast<double>(field.row)};
        screen.print_raised({kMarginColumn, at.row}, screen.text_colour(), kCaptions[i]);
        // Values are padded on the left to the width of the field, so they end in the same column:
        // "25.00" in a field of 8 gets three blanks.
        screen.print_raised(at, screen.colours().field_display.fg,
                            txt_pad_left(parameters.text(parameter), field.width));
    }
}

void pgr_draw_vertical_label(const GraphScreen& screen, std::string_view text) {
    constexpr GridPos kFirstLetter{kMarginColumn, 10};
    // Each letter goes one row below the last, as the text itself is not turned.
    for (int i = 0; i < txt_length(text); ++i) {
        screen.print({kFirstLetter.col, kFirstLetter.row + i}, screen.colours().field_display.fg,
                     text.substr(i, 1));
    }
}

}  // namespace

void pgr_draw_frame(const GraphScreen& screen, const AnalysisState& state, GraphFormat format) {
    constexpr GridPos kAxisName{61, 23};
    // Wipes the whole screen, so anything drawn before this call is lost and curves have to follow
    // it.
    gr_clear_device(screen.background());
    draw_outer_frame(screen);
    draw_header(screen, state);
    pgr_draw_position_box(screen, state.position);
    // The parameters are taken from the state at this moment, so later changes to it show only
    // when they are drawn again.
    pgr_draw_parameter_labels(screen, GraphParameters(state));
    pgr_draw_axes(screen);
    pgr_draw_legend_heading(screen);
    // The enum's value is the index, so the names must stay in the order of GraphAxis, and those
    // below in that of GraphQuantity.
    screen.print(kAxisName, screen.colours().field_display.fg, kAxisNames[static_cast<int>(format.axis)]);
    pgr_draw_vertical_label(screen, kQuantityNames[static_cast<int>(format.quantity)]);
}

}  // namespace zqr::analysis
