#pragma once

// The economic analysis of a position: what it costs, and what it may bring on the analysis date.
//
//     const PriceOutcomeTables tables = pos_evaluate(position, kind, situation);
//     const Economics economics = pos_eval_position(position, tables, situation);

#include "analysis/position/outcome_tables.h"
#include "analysis/position/price_distribution.h"
#include "analysis/position/situation.h"
#include "analysis/state.h"

namespace zqr::analysis {

enum class Valuation {
    Distribution,           // over the price distribution around the indicated value
    SinglePrice,            // at the indicated value; an expired option is worth what exercise brings
    SinglePriceUntilExpiry  // the same, but all figures are 0 from an option's last day on
};

enum class EconomicsStatus {
    Complete,
    NoPricedOption,  // only the outlay, the investment, the receipts and the value are worked out
    TimeOutOfRange,  // an option has expired by the analysis date, or has too long to run: no figures
    NoDistribution,  // the indicated value is too low for one: no figures
};

// The return of a position that could not be valued, which ranks it last.
inline constexpr double kNoReturn = -1.0e12;

struct Economics {
    EconomicsStatus status = EconomicsStatus::Complete;

    double opening_commissions = 0.0;
    double commissions = 0.0;  // for opening and, as expected, for closing
    double cash_outlay = 0.0;
    double total_investment = 0.0;        // cash and loan at the start
    double additional_maintenance = 0.0;  // the most cash called for later

    double receipts = 0.0;               // from closing, less its commissions
    double profit = 0.0;                 // with interest
    double position_return = kNoReturn;  // percent of the most cash and loan tied up
    double cash_return = 0.0;            // percent of the most cash
    double value = 0.0;                  // the sum of the legs' values a share, whatever their sides

    // Valuation::Distribution only
    double delta = 0.0;
    double maximum_loss = 0.0;       // at the worst of the points
    int break_even_probability = 0;  // percent
    PointTable points{};             // all 0 when there are no figures

    bool has_figures() const {
        return status == EconomicsStatus::Complete || status == EconomicsStatus::NoPricedOption;
    }
};

// The tables are those that pos_evaluate() or a search has filled for the same position.
Economics pos_eval_position(const PositionLegTable& position, const PriceOutcomeTables& tables,
                            const Situation& situation, Valuation valuation = Valuation::Distribution);

// The cash that a position needs as its box shows it, beside the opening commissions: the cash outlay and,
// unless the criteria leave maintenance out, the additional maintenance.
double pos_cash_needed(const PriceOutcomeTables& tables, const MarginCriteria& margins);

struct Interest {
    double idle = 0.0;    // earned on the capital that the position leaves free
    double loan = 0.0;    // paid on what is borrowed
    double credit = 0.0;  // earned on the proceeds of short sales
};

// From the pricing date to the analysis date.
Interest pos_accumulate_interest(const PriceOutcomeTables& tables, const Situation& situation);

}  // namespace zqr::analysis
