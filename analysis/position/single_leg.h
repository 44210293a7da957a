#pragma once

// The cash and margin of one option or of stock, by the margin criteria.

#include "analysis/position/budget.h"
#include "analysis/position/situation.h"
#include "analysis/state.h"

namespace zqr::analysis {

// A bought option ties up its premium. A sold one ties up its initial margin, and whatever maintenance
// demands beyond that at a later step. False, with nothing booked, when no contract is left or afforded.
// A long option that covers a sold one enters its sizing and gets the same quantity.
bool pos_eval_option_leg(Sizing sizing, PositionLeg& option, const Situation& situation, Budget& budget,
                         PositionLeg* covering = nullptr);

// Stock bought on margin or sold short.
void pos_eval_stock_leg(const PositionLeg& stock, const Situation& situation, Budget& budget);

// --- Parts of these rules that the covered writes use too

// What maintenance demands for a share of a sold option on a day and at a price, its value included.
double pos_option_maintenance(const PositionLeg& option, DayNumber day, double price,
                              const Situation& situation);

// Whether long stock meets a maintenance call on its way to the target.
bool pos_long_stock_is_called(const Situation& situation);

// The call on so many long shares at a price.
double pos_long_stock_call(int shares, double price, const Situation& situation);

// Books those calls step by step.
void pos_book_long_stock_calls(int shares, const Situation& situation, Budget& budget);

}  // namespace zqr::analysis
