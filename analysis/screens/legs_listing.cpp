#include "analysis/screens/legs_listing.h"

#include "analysis/screens/analysis_screen.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"

namespace zqr::analysis {
namespace {

constexpr int kMonthColumn = 53, kStrikeColumn = 57, kTypeColumn = 64, kPriceColumn = 69;
constexpr int kContractsWidth = 4, kStrikeWidth = 6, kTypeWidth = 4, kPriceWidth = 7;

// "Buy Long 300 Shares/Total Long 500"
std::string stock_text(const PositionLeg& leg) {
    const bool is_long = leg.side == Side::Long;
    std::string total = txt_printf("Total %s %d", is_long ? "Long" : "Short", leg.quantity);
    if (leg.extra_shares <= 0) return total;
    return txt_printf("%s %d Shares/", is_long ? "Buy Long" : "Sell Shrt", leg.extra_shares) + total;
}

}  // namespace

LinePiece ana_trade_piece(Side side) {
    return {kLegCommandColumn, side == Side::Long ? "Buy  " : "Sell "};
}

LinePiece ana_contracts_piece(int contracts) {
    // A fifth digit grows to the left, so that it does not run into the option's code.
    const std::string text = txt_pad_left(std::to_string(contracts), kContractsWidth);
    return {kLegQuantityColumn + kContractsWidth - txt_length(text), text};
}

std::vector<LinePiece> ana_leg_pieces(const PositionLeg& leg) {
    if (leg.quantity <= 0) return {};
    if (leg.kind == LegKind::Stock) return {{kLegCommandColumn, stock_text(leg)}};

    const OptionSortKey& series = leg.series_code;
    return {
        ana_trade_piece(leg.side),
        ana_contracts_piece(leg.quantity),
        {kLegOptionColumn, leg.symbol},
        {kMonthColumn, std::string(opt_month_name(series.month))},
        {kStrikeColumn, txt_pad_left(txt_format_two_decimals(series.strike()), kStrikeWidth)},
        {kTypeColumn, txt_pad_right(opt_type_name(series.type), kTypeWidth)},
        {kPriceColumn, txt_pad_left(txt_format_two_decimals(leg.price), kPriceWidth)},
    };
}

void ana_list_legs(const PositionLegTable& position) {
    ana_list_legs(position, 0, position.leg_count - 1);
}

void ana_list_legs(const PositionLegTable& position, int first, int last) {
    constexpr Rect kLines = kPositionBox.inside();
    for (int slot = first; slot <= last; ++slot) {
        const int row = kFirstLegRow + slot;
        scr_erase_chars(row, kLines.left, kLines.width());
        for (const auto& [col, text] : ana_leg_pieces(position.slots[slot])) ana_print_text(row, col, text);
    }
}

}  // namespace zqr::analysis
