/*
 * Values a position at one price or over a distribution of prices, and turns the result into
 * profit, returns and risk figures. The time left on the options is settled first, since it
 * decides whether a valuation is possible and how far the prices spread. An Analysis then takes
 * the opening cost, closes the position at the chosen prices while summing the weighted results,
 * and sets the expected profit against the cash and loans in the outcome tables. Those tables must
 * be filled for the same position beforehand. Interest is worked out from the same tables, step by
 * step.
 */
#include "analysis/position/economics.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "analysis/position/closing.h"
#include "analysis/position/leg.h"
#include "lib/numbers/percent.h"
#include "lib/numbers/saturate.h"
#include "optmodel/pricing_model.h"

namespace zqr::analysis {
namespace {

// An option is known only by its month, so one that seems to run longer than this has just expired.
constexpr double kLongestLife = 0.9;
// Just over one day, as 0.0028 * 365 is about 1.02.
constexpr double kLastDay = 0.0028;  // years

// The time over which the price is spread when no option sets it.
constexpr double kYearsWithoutOption = 10.0;

struct TimeLeft {
    PerLeg<double> years{};  // on the analysis date; 0 for stock and for an expired option
    double shortest = kYearsWithoutOption;
};

// Nothing when an option's time does not allow this kind of valuation.
std::optional<TimeLeft> time_left(const PositionLegTable& position, const Situation& situation,
                                  Valuation valuation) {
    // Options of 0.1 and 0.35 years beside a stock leg give years of 0.1, 0.35 and 0, and a
    // shortest of 0.1. Stock is skipped, so it never shortens the time.
    TimeLeft time;
    for (int slot = 0; slot < position.leg_count; ++slot) {
        if (is_stock(position.slots[slot])) continue;
        double years = pos_leg_expiry(position.slots[slot], situation).years;
        if (valuation == Valuation::Distribution) {
            if (years <= 0.0 || years > kMaxYearsToExpiry) return std::nullopt;
        } else if (years <= kLastDay || years > kLongestLife) {
            // Both tests mean expired here: too little time, or so much that the month was taken
            // for next year's. A plain single price goes on with 0 years, while
            // SinglePriceUntilExpiry gives up the whole position for one such leg.
            if (valuation == Valuation::SinglePriceUntilExpiry) return std::nullopt;
            years = 0.0;
        }
        time.years[slot] = years;
        time.shortest = std::min(time.shortest, years);
    }
    return time;
}

bool is_priced_option(const PositionLeg& leg) {
    return !is_stock(leg) && leg.price > 0.0;
}

// The net cost of the legs that have a price, and their commissions.
LegAmount opening_cost(const PositionLegTable& position, const Situation& situation) {
    // Amounts are signed by side, so the premium of a short leg lowers the total, while
    // commissions add up whatever the side.
    LegAmount total;
    for (const PositionLeg& leg : position.legs()) {
        if (leg.price <= 0.0) continue;
        const LegAmount cost = pos_leg_cost(leg, situation);
        total.amount += cost.amount;
        total.commission += cost.commission;
    }
    return total;
}

// On the pricing date, of the options alone.
double position_delta(const PositionLegTable& position, const Situation& situation) {
    double delta = 0.0;
    for (const PositionLeg& leg : position.legs()) {
        if (!is_priced_option(leg)) continue;
        // Time runs from the pricing date and the price is today's stock price, not the indicated
        // value. The quantity is in contracts and is not multiplied by the units: 10 long
        // contracts with a delta of 0.5 add 5.
        const double years = opt_years_to_expiry(leg.series_code.month, situation.pricing_date).years;
        const ModelResult model =
            mdl_option_value(situation.model_inputs(leg.series_code, situation.stock_price, years));
        delta += by_side(leg, leg.quantity * mdl_exact_delta(model));
    }
    return delta;
}

// A profit of 50 on a base of 200 gives 25. With nothing tied up there is no base to divide by,
// and the result is a flat 100 whatever the profit.
double percent_of(double profit, double base) {
    return base > 0.0 ? profit / base * kHundredPercent : kHundredPercent;
}

// At any step, and at least none.
double most_cash_of(const PriceOutcomeTables& tables) {
    return std::max(std::ranges::max(tables.invested), 0.0);
}

// One evaluation, whose steps fill in the figures.
class Analysis {
public:
    // Keeps references to its arguments, which must outlive it. The outlay and investment come
    // from step 0 of the tables, so they are there even when work_out_returns() stops early.
    Analysis(const PositionLegTable& position, const PriceOutcomeTables& tables, const Situation& situation,
             const TimeLeft& time)
        : position_(position), tables_(tables), situation_(situation), time_(time) {
        const LegAmount opening = opening_cost(position, situation);
        net_outlay_ = opening.amount + opening.commission;
        economics_.opening_commissions = economics_.commissions = opening.commission;
        economics_.cash_outlay = opening.commission + tables.invested.front();
        economics_.total_investment = tables.invested.front() + tables.borrowed.front();
    }

    // A single outcome with probability 1 makes the expected figures those of this price. A
    // negative indicated value counts as 0.
    Economics at_indicated_value() {
        add_outcome(std::max(situation_.indicated_value, 0.0), 1.0);
        work_out_returns();
        return economics_;
    }

    Economics over(const PriceDistribution& distribution) {
        PointTable profits{};
        for (int i = 0; i < kPricePoints; ++i) {
            profits[i] = add_outcome(distribution.points[i], distribution.probabilities[i]);
        }
        // The points and the returns must be in place before chance_of_gain(), which interpolates
        // between the points and falls back on the position's return.
        economics_.points = distribution.points;
        work_out_returns();
        if (economics_.status == EconomicsStatus::Complete) {
            economics_.delta = position_delta(position_, situation_);
            // The worst profit with its sign turned: -300 gives a loss of 300, and a position that
            // still gains 50 at its worst point gives -50.
            economics_.maximum_loss = -std::ranges::min(profits);
            economics_.break_even_probability = round_to<int>(chance_of_gain(profits) * kHundredPercent);
        }
        return economics_;
    }

private:
    // Adds the closing at a price to the expected figures, and returns the profit there without interest.
    double add_outcome(double price, double probability) {
        // The sums are weighted but the returned profit is not, as the caller looks for its lowest
        // value and its changes of sign. The commissions start from those for opening, so closing
        // adds to them.
        const Closing closing = pos_close_position(position_, time_.years, price, situation_);
        economics_.receipts += probability * closing.receipts;
        economics_.commissions += probability * closing.commissions;
        economics_.value += probability * closing.value;
        return closing.receipts - net_outlay_;
    }

    void work_out_returns() {
        // Without a priced option the profit stays 0 and the position's return stays kNoReturn.
        if (std::ranges::none_of(position_.legs(), is_priced_option)) {
            economics_.status = EconomicsStatus::NoPricedOption;
            return;
        }
        const Interest interest = pos_accumulate_interest(tables_, situation_);
        economics_.profit =
            economics_.receipts - net_outlay_ + interest.idle - interest.loan + interest.credit;

        // Cash and loan are added within a step before the highest is taken, because their peaks
        // may fall in different steps. Cash of 1000 then 1500 with loans of 800 then 200 gives
        // 1800, not 2300.
        double most_money = 0.0;
        for (int step = 0; step <= kLastStep; ++step) {
            most_money = std::max(most_money, tables_.invested[step] + tables_.borrowed[step]);
        }
        const double most_cash = most_cash_of(tables_);
        economics_.position_return = percent_of(economics_.profit, most_money);
        economics_.cash_return = percent_of(economics_.profit, most_cash);
        economics_.additional_maintenance = most_cash - tables_.invested.front();
    }

    // From the prices at which the profit changes its sign, of which the highest of either direction counts.
    double chance_of_gain(const PointTable& profits) const {
        // Held at 0 or more, so that the square root below is defined when the analysis date
        // precedes the pricing date.
        const double years = std::max(situation_.analysis_date - situation_.pricing_date, 0) / kDaysPerYear;
        // Volatility grows with the square root of time: 0.4 over a quarter of a year gives 0.2.
        const double deviation = std::sqrt(years) * situation_.model_volatility();
        const PointTable& points = economics_.points;

        double below_gain = 0.0;
        double below_loss = 0.0;
        for (int i = 0; i + 1 < kPricePoints; ++i) {
            const double from = profits[i];
            const double to = profits[i + 1];
            const bool into_gain = from < 0.0 && to > 0.0;
            const bool into_loss = from >= 0.0 && to < 0.0;
            if (!into_gain && !into_loss) continue;
            // A straight line between the two points. Profits of -100 at 40 and 300 at 44 break
            // even at 40 + 4 * -100 / -400 = 41. The signs differ, so the divisor is not 0.
            const double break_even = points[i] + (points[i + 1] - points[i]) * from / (from - to);
            (into_gain ? below_gain : below_loss) =
                pos_probability_below(break_even, situation_.indicated_value, deviation);
        }
        // If the loss begins above the gain, the gain lies between them: 0.8 - 0.3 = 0.5.
        // Otherwise it lies outside them: with 0.7 and 0.2, 1 - 0.7 + 0.2 = 0.5. Without a turn
        // into loss this leaves 1 - below_gain.
        if (below_gain > 0.0) {
            return below_loss > below_gain ? below_loss - below_gain : 1.0 - below_gain + below_loss;
        }
        // With only a turn into loss, all prices below it gain. With no turn at all, the sign of
        // the return decides for the whole range.
        if (below_loss > 0.0) return below_loss;
        return economics_.position_return > 0.0 ? 1.0 : 0.0;
    }

    const PositionLegTable& position_;
    const PriceOutcomeTables& tables_;
    const Situation& situation_;
    const TimeLeft& time_;
    double net_outlay_ = 0.0;  // with the commissions; short legs count negative
    Economics economics_;
};

}  // namespace

Economics pos_eval_position(const PositionLegTable& position, const PriceOutcomeTables& tables,
                            const Situation& situation, Valuation valuation) {
    const std::optional<TimeLeft> time = time_left(position, situation, valuation);
    if (!time) {
        // Under a distribution the position must rank last; the single-price valuations show 0
        // instead.
        return {.status = EconomicsStatus::TimeOutOfRange,
                .position_return = valuation == Valuation::Distribution ? kNoReturn : 0.0};
    }
    Analysis analysis(position, tables, situation, *time);
    if (valuation != Valuation::Distribution) return analysis.at_indicated_value();

    // The prices spread only until the first option expires, or over kYearsWithoutOption if there
    // is none.
    const std::optional<PriceDistribution> distribution =
        pos_build_price_distribution(situation.indicated_value, situation.model_volatility(), time->shortest);
    if (!distribution) return {.status = EconomicsStatus::NoDistribution};
    return analysis.over(*distribution);
}

// Outlay plus additional maintenance is the first step's cash plus the rise to the highest, which
// comes to the highest itself.
double pos_cash_needed(const PriceOutcomeTables& tables, const MarginCriteria& margins) {
    // The additional maintenance shows only where it is above none.
    return margins.maintenance_excluded ? tables.invested.front() : most_cash_of(tables);
}

Interest pos_accumulate_interest(const PriceOutcomeTables& tables, const Situation& situation) {
    const MarginCriteria& rates = situation.margins;
    const double step_years = pos_days_per_step(situation) / kDaysPerYear;
    Interest interest;
    // Step 0 is the start, before any days have passed, so interest begins with step 1. It is
    // simple interest: nothing earned is carried into the next step.
    for (int step = 1; step <= kLastStep; ++step) {
        // Capital of 10000 with 4000 invested leaves 6000 idle; with 12000 invested it leaves 0,
        // not a negative amount.
        const double idle = std::max(situation.account_capital - tables.invested[step], 0.0);
        interest.idle += idle * rates.credit_rate * step_years;
        interest.loan += tables.borrowed[step] * rates.debit_rate * step_years;
        interest.credit += tables.credit[step] * rates.short_account_rate * step_years;
    }
    return interest;
}

}  // namespace zqr::analysis
