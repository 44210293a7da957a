/*
 * These helpers draw the frames and the ticker row that several screens share, and turn a typed
 * symbol into a ticker record. A table window is built from the outside in, because each later
 * layer overwrites characters of the one before. Asking for a ticker repeats until a lookup
 * succeeds or Esc is pressed, with a message after a failure.
 */
#include "optdata/screen_parts.h"

#include "lib/forms/field_editor.h"
#include "lib/help/help.h"
#include "lib/settings/settings.h"

namespace zqr::optdata {
namespace {

constexpr Label kSymbolLabel{kTickerRow, 2, "symbol"};
constexpr FieldDesc kTickerField{.row = kTickerRow,
                                 .col = 9,
                                 .size = 9,
                                 .type = FieldType::Ticker,
                                 .help = Help::Ticker,
                                 .prompt = "Enter ticker symbol, F1 for help, or ESCape to exit."};
constexpr int kNameCol = 33;

// The vertical line is drawn first, and the junctions then replace characters where it meets
// horizontal lines: row 2 above the headings, row 4 below them and the window's bottom. The
// horizontal dividers must already be there, or they would overwrite the junctions.
void draw_column_divider(const Rect& window, int col) {
    const auto draw = [col](int row, char glyph) {
        scr_print_at(row, col, colours().window_frame, {&glyph, 1});
    };
    for (int row = kHeadingRow; row < window.bottom; ++row) draw(row, glyph::kVertical);
    draw(kHeadingRow - 1, glyph::kTeeDown);
    draw(kHeadingRow + 1, glyph::kCross);
    draw(window.bottom, glyph::kTeeUp);
}

}  // namespace

void opt_open_window(const Rect& area, std::string_view title) {
    scr_open_window(area, FrameStyle::Single, scr_program_frame(), title);
    scr_blank(area.inside());
}

void opt_open_table_window(const Rect& area, std::string_view title, int divider_col) {
    scr_clear_screen_colours(colours().screen_text);
    opt_open_window(area, title);
    for (const int row : {kHeadingRow - 1, kHeadingRow + 1}) scr_draw_divider(area, row);
    draw_column_divider(area, divider_col);
    scr_print(kSymbolLabel);
}

std::optional<TiclistRecord> opt_ask_ticker(Help no_options) {
    while (true) {
        const FieldResult typed = fld_edit(kTickerField);
        if (typed.key == Key::Esc) return std::nullopt;

        const TickerLookup lookup = opt_lookup_ticker(typed.text, CheckVolatility::Yes);
        switch (lookup.outcome) {
        case LookupOutcome::Found: return lookup.record;
        // The message comes from the caller, since what a ticker without options means depends on
        // the screen.
        case LookupOutcome::NoOptions: hlp_show_message(no_options); break;
        default: opt_explain_lookup(lookup.outcome); break;
        }
    }
}

void opt_show_ticker_name(const TiclistRecord& ticker) {
    scr_print(kTickerRow, kNameCol, ticker.name);
}

// Outcomes without a case, Found and NoOptions among them, pass silently, so a caller may hand
// over any outcome without testing it first.
void opt_explain_lookup(LookupOutcome outcome) {
    switch (outcome) {
    case LookupOutcome::NotListed: hlp_show_message(Help::NotListed); break;
    case LookupOutcome::NoPriceFile: hlp_show_message(Help::NoPriceFile); break;
    case LookupOutcome::NoTickerList: hlp_show_message(Help::NoTickerList); break;
    default: break;
    }
}

}  // namespace zqr::optdata
