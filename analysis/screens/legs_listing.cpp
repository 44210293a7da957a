/*
 * Turns position legs into pieces of text with their columns, and lists them in the Position box.
 * ana_leg_pieces decides what a leg's line says, and ana_list_legs prints it in the row that
 * follows from the leg's slot. The trade and contracts pieces can also be had singly, for a line
 * that is not complete yet.
 */
#include "analysis/screens/legs_listing.h"

#include "analysis/position/leg.h"
#include "analysis/screens/analysis_screen.h"
#include "lib/screen/window.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"

namespace zqr::analysis {
namespace {

constexpr int kMonthColumn = 53, kStrikeColumn = 57, kTypeColumn = 64, kPriceColumn = 69;
constexpr int kContractsWidth = 4, kStrikeWidth = 6, kTypeWidth = 4, kPriceWidth = 7;

// "Buy Long 300 Shares/Total Long 500"
std::string stock_text(const PositionLeg& leg) {
    std::string total = txt_printf("Total %s %d", is_long(leg) ? "Long" : "Short", leg.quantity);
    // A leg of 500 long shares without extra ones reads just "Total Long 500".
    if (leg.extra_shares <= 0) return total;
    return txt_printf("%s %d Shares/", is_long(leg) ? "Buy Long" : "Sell Shrt", leg.extra_shares) + total;
}

// The price is the one that the leg is evaluated and saved at, also after the option's has been edited.
void ana_draw_option_row(const PositionLeg& leg, std::vector<LinePiece>& line) {
    const OptionSortKey& series = leg.series_code;
    line.push_back({kLegOptionColumn, leg.symbol});
    line.push_back({kMonthColumn, std::string(opt_month_name(series.month))});
    line.push_back({kStrikeColumn, txt_pad_left(txt_format_two_decimals(series.strike()), kStrikeWidth)});
    line.push_back({kTypeColumn, txt_pad_right(opt_type_name(series.type), kTypeWidth)});
    line.push_back({kPriceColumn, txt_pad_left(txt_format_two_decimals(leg.price), kPriceWidth)});
}

}  // namespace

LinePiece ana_trade_piece(Side side) {
    // Both words have five characters, so either fully covers the other.
    return {kLegCommandColumn, side == Side::Long ? "Buy  " : "Sell "};
}

LinePiece ana_contracts_piece(int contracts) {
    // A fifth digit grows to the left, so that it does not run into the option's code.
    const std::string text = txt_pad_left(std::to_string(contracts), kContractsWidth);
    // 25 is padded to four characters and starts in column 42; 12345 starts in 41.
    return {kLegQuantityColumn + kContractsWidth - txt_length(text), text};
}

std::vector<LinePiece> ana_leg_pieces(const PositionLeg& leg) {
    if (leg.quantity <= 0) return {};
    if (is_stock(leg)) return {{kLegCommandColumn, stock_text(leg)}};

    // The trade goes first, as a fifth digit of the contracts is printed over its trailing blank.
    std::vector<LinePiece> line{ana_trade_piece(leg.side), ana_contracts_piece(leg.quantity)};
    ana_draw_option_row(leg, line);
    return line;
}

void ana_list_legs(const PositionLegTable& position) {
    constexpr Rect kLines = kPositionBox.inside();
    for (int slot = 0; slot < position.leg_count; ++slot) {
        const int row = kFirstLegRow + slot;
        // Only rows of present legs are erased. After legs were removed, the caller has to clear
        // the box first, or their old lines stay below.
        scr_erase_chars(row, kLines.left, kLines.width());
        for (const auto& [col, text] : ana_leg_pieces(position.slots[slot])) scr_print(row, col, text);
    }
}

}  // namespace zqr::analysis
