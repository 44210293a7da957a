#include "analysis/position/single_leg.h"

#include <algorithm>

#include "analysis/position/leg.h"
#include "lib/numbers/money.h"
#include "optmodel/pricing_model.h"

namespace zqr::analysis {
namespace {

// However far out of the money it is, a sold option needs its premium and this share of the stock price.
constexpr double kOptionMarginFloor = 0.05;

// A short share is maintained with at least the first amount. Priced below that, it is maintained with its
// full price, and at least the second.
constexpr double kLowPrice = 5.0;
constexpr double kLowPriceRequirement = 2.5;

double price_at_step(int step, double target, const Situation& situation) {
    constexpr double kStepShare = 1.0 / kLastStep;
    return situation.stock_price + step * ((target - situation.stock_price) * kStepShare);
}

// --- Options

double model_value(const PositionLeg& option, DayNumber day, double price, const Situation& situation) {
    const double years = opt_years_to_expiry(option.series_code.month, day).years;
    ModelInputs inputs = situation.model_inputs(option.series_code, price, years);
    inputs.rate = situation.margin_rate;
    return mdl_option_value(inputs).value;
}

double maintenance_margin(double price, const MarginCriteria& margins) {
    return std::max<double>(margins.option_maintenance_margin * price, margins.option_minimum_margin);
}

// For a contract, beyond the premium that it brings in.
double initial_margin(const PositionLeg& option, const Situation& situation) {
    const double stock = situation.stock_price;
    const double out_of_the_money = std::min(pos_in_the_money(option.series_code, stock), 0.0);
    const double with_premium = std::max(
        {option.price + situation.margins.option_initial_margin * stock + out_of_the_money,
         option.price + kOptionMarginFloor * stock, double{situation.margins.option_minimum_margin}});
    return (with_premium - option.price) * option.units;
}

// What a covering option adds to the margin of a contract.
double covering_adjustment(const PositionLeg& option, const PositionLeg& covering, double stock_price) {
    const bool sold_in_the_money = pos_in_the_money(option.series_code, stock_price) > 0.0;
    const double in_the_money = std::max(pos_in_the_money(covering.series_code, stock_price), 0.0);
    return ((sold_in_the_money ? in_the_money : 0.0) - covering.price) * covering.units;
}

// What maintenance will demand for a contract at the indicated value, if no option gets any cheaper.
double final_maintenance(const PositionLeg& option, const PositionLeg* covering, const Situation& situation) {
    const auto final_value = [&](const PositionLeg& leg) {
        return std::max(model_value(leg, situation.analysis_date, situation.indicated_value, situation),
                        leg.price);
    };
    const double margin = std::max(maintenance_margin(situation.indicated_value, situation.margins),
                                   kOptionMarginFloor * situation.stock_price);
    const double cover = covering != nullptr ? final_value(*covering) : 0.0;
    return (margin + final_value(option) - (cover < kCent ? 0.0 : cover)) * option.units;
}

// Sets the contracts that the capital carries now and, unless maintenance is excluded, at the end.
void size_sold_option(PositionLeg& option, PositionLeg* covering, const Situation& situation,
                      const Budget& budget) {
    double requirement = initial_margin(option, situation);
    if (covering != nullptr) requirement += covering_adjustment(option, *covering, situation.stock_price);
    option.quantity = budget.lots_at(requirement);

    if (!situation.margins.maintenance_excluded) {
        const double maintenance = final_maintenance(option, covering, situation);
        const std::int16_t maintained = budget.lots_at(maintenance);
        if (maintained == 0 || maintenance > requirement) option.quantity = maintained;
    }
    if (covering != nullptr) covering->quantity = option.quantity;
}

bool book_sold_option(const PositionLeg& option, const Situation& situation, Budget& budget) {
    if (option.quantity <= 0) return false;
    const double booked = option.quantity * initial_margin(option, situation);
    budget.tie_up(booked);

    for (int step = 1; step <= kLastStep; ++step) {
        const DayNumber day = day_add(situation.pricing_date, step * pos_days_per_step(situation));
        const double price = price_at_step(step, situation.indicated_value, situation);
        const double need =
            option.quantity * pos_option_maintenance(option, day, price, situation) * option.units;
        if (need > booked) budget.call_for(step, need - booked);
    }
    return true;
}

// --- Stock

// The part of long stock's price that is lent on it.
float long_stock_loan(const MarginCriteria& margins) {
    return 1.0F - margins.long_stock_initial;
}

// Below it the loan is more than the share of the stock's value that maintenance allows to be borrowed.
float long_call_price(const Situation& situation) {
    return static_cast<float>(situation.stock_price) * long_stock_loan(situation.margins) /
           (1.0F - situation.margins.long_stock_maintenance);
}

void book_long_stock(int shares, const Situation& situation, Budget& budget) {
    const auto value = static_cast<float>(shares * situation.stock_price);
    const float equity = situation.margins.long_stock_initial * value;
    add_to_every_step(budget.tables.borrowed, std::max(value - equity, 0.0F));
    budget.tie_up(equity);
    pos_book_long_stock_calls(shares, situation, budget);
}

double short_share_maintenance(double price, const MarginCriteria& margins) {
    return price < kLowPrice ? std::max(kLowPriceRequirement, price)
                             : std::max(kLowPrice, margins.short_stock_maintenance * price);
}

void book_short_stock(int shares, const Situation& situation, Budget& budget) {
    const MarginCriteria& margins = situation.margins;
    const auto proceeds = static_cast<float>(shares * situation.stock_price);
    const float margin = proceeds * margins.short_stock_initial;
    add_to_every_step(budget.tables.credit, proceeds);
    budget.tie_up(margin);

    const float call_price =
        (proceeds + margins.short_stock_maintenance * margin) / static_cast<float>(shares);
    if (call_price >= situation.stock_target) return;
    for (int step = 1; step <= kLastStep; ++step) {
        const double price = price_at_step(step, situation.stock_target, situation);
        const double call = short_share_maintenance(price, margins) * shares - margin;
        if (price > call_price && call > 0.0) budget.call_for(step, call);
    }
}

}  // namespace

bool pos_eval_option_leg(Sizing sizing, PositionLeg& option, const Situation& situation, Budget& budget,
                         PositionLeg* covering) {
    if (is_long(option)) {
        if (sizing == Sizing::ToCapital) option.quantity = budget.lots_at(option.units * option.price);
        return budget.try_tie_up(sizing, option.quantity, pos_premium(option));
    }
    if (sizing == Sizing::ToCapital) size_sold_option(option, covering, situation, budget);
    return book_sold_option(option, situation, budget);
}

void pos_eval_stock_leg(const PositionLeg& stock, const Situation& situation, Budget& budget) {
    if (stock.quantity <= 0) return;
    if (is_long(stock)) {
        book_long_stock(stock.quantity, situation, budget);
    } else {
        book_short_stock(stock.quantity, situation, budget);
    }
}

double pos_option_maintenance(const PositionLeg& option, DayNumber day, double price,
                              const Situation& situation) {
    return maintenance_margin(price, situation.margins) + model_value(option, day, price, situation);
}

bool pos_long_stock_is_called(const Situation& situation) {
    return long_call_price(situation) > situation.stock_target;
}

double pos_long_stock_call(int shares, double price, const Situation& situation) {
    const MarginCriteria& margins = situation.margins;
    return shares * (long_stock_loan(margins) * situation.stock_price -
                     (1.0 - margins.long_stock_maintenance) * price);
}

void pos_book_long_stock_calls(int shares, const Situation& situation, Budget& budget) {
    if (!pos_long_stock_is_called(situation)) return;
    for (int step = 1; step <= kLastStep; ++step) {
        const double price = price_at_step(step, situation.stock_target, situation);
        const double call = pos_long_stock_call(shares, price, situation);
        // At the call price the margins in single precision leave a call of a hair, which is none.
        if (price < long_call_price(situation) && call >= kHalfCent) budget.call_for(step, call);
    }
}

}  // namespace zqr::analysis
