/*
 * Evaluates the position and prints the outcome into fixed cells of the Economic Analysis box.
 * pos_show_economics sets the commissions, builds the price outcome tables and derives the figures
 * from them, in that order; pos_print_economics only lays out finished figures. Their status
 * decides whether nothing, a part or everything is printed.
 */
#include "analysis/screens/economics_box.h"

#include <string>

#include "analysis/help.h"
#include "analysis/position/evaluate.h"
#include "analysis/position/leg.h"
#include "analysis/screens/amount_text.h"
#include "analysis/screens/analysis_screen.h"
#include "lib/help/help.h"
#include "lib/screen/window.h"
#include "lib/text/text.h"

namespace zqr::analysis {
namespace {

constexpr int kOutlayRow = 10, kInvestmentRow = 11, kProfitRow = 12, kReturnRow = 13, kRiskRow = 14;
// Amounts print one column further right, so the two money columns fill 58 to 67 and 68 to 77, up
// to the frame. In the return row two percentages of five columns share the left half.
constexpr int kLeftColumn = 57, kCashReturnColumn = 62, kRightColumn = 67, kProbabilityEnd = 77;
constexpr int kMoneyWidth = 10, kPercentWidth = 5;

void print_money(int row, int col, double amount) {
    ana_print_amount(AmountMode::Money, row, col, amount, kMoneyWidth);
}

void print_return(int col, double percent) {
    ana_print_amount(AmountMode::Percent, kReturnRow, col, percent, kPercentWidth);
}

}  // namespace

void pos_print_economics(const Economics& economics) {
    // Cleared before the test, so that figures of an earlier position do not stay when this one
    // has none.
    ana_clear_economics_values();
    if (!economics.has_figures()) return;
    const bool complete = economics.status == EconomicsStatus::Complete;

    print_money(kOutlayRow, kLeftColumn, economics.cash_outlay);
    print_money(kOutlayRow, kRightColumn, economics.commissions);
    print_money(kInvestmentRow, kLeftColumn, economics.total_investment);
    if (economics.additional_maintenance > 0.0) {
        print_money(kInvestmentRow, kRightColumn, economics.additional_maintenance);
    }
    print_money(kProfitRow, kLeftColumn, economics.receipts);
    print_money(kProfitRow, kRightColumn, economics.profit);
    // Without a complete evaluation the position return and the whole risk row stay blank, while
    // the cash return and delta are still shown.
    if (complete) print_return(kLeftColumn, economics.position_return);
    print_return(kCashReturnColumn, economics.cash_return);
    print_money(kReturnRow, kRightColumn, economics.delta);
    if (!complete) return;

    print_money(kRiskRow, kLeftColumn, economics.maximum_loss);
    const std::string probability = std::to_string(economics.break_even_probability);
    // Ends in column 76, under the last digit of the amounts above, whose column 77 holds a blank
    // or a parenthesis.
    scr_print(kRiskRow, kProbabilityEnd - txt_length(probability), probability);
}

void pos_show_economics(AnalysisState& state) {
    const Situation situation = pos_situation(state);
    // Written to the state's own legs, and before the evaluation is given the position.
    for (PositionLeg& leg : state.position.legs()) leg.commission = pos_leg_cost(leg, situation).commission;

    const PriceOutcomeTables tables = pos_evaluate(state.position, state.position_kind, situation);
    const Economics economics = pos_eval_position(state.position, tables, situation);
    pos_print_economics(economics);
    if (economics.status == EconomicsStatus::TimeOutOfRange) hlp_show_message(Help::TimeOutOfRange);
}

}  // namespace zqr::analysis
