#pragma once

// What the strategy window's fields do to a position, and which field comes next. This draws nothing.

#include <vector>

#include "portfolio/draft.h"
#include "portfolio/field_input.h"
#include "portfolio/help.h"

namespace zqr::portfolio {

// In reading order. Each leg has the fields from Kind to Units. Start and End lie outside the window.
enum class StrategyField {
    Kind,
    Issue,
    Ticker,
    Quantity,
    Price,
    Units,
    Type,
    UnderlyingPrice,
    LongStop,
    ShortStop,
    Range,
    Start,
    End
};

struct StrategyPlace {
    StrategyField field = StrategyField::Kind;
    int leg = 0;

    bool on_leg() const { return field <= StrategyField::Units; }
};

// Negative for a sold leg.
double leg_amount(const TransactionRecord& leg);

// Makes the header one unit of the whole position, at the legs' total and with their fees.
void sum_up_legs(Draft& draft);

// Whether no leg is half entered and the stop has all that it watches.
bool is_complete_strategy(const Draft& draft);

// The following legs move up. A position that loses a leg is followed afresh.
void delete_leg(int leg, Draft& draft);

// What a field starts with.
FieldResult field_content(StrategyPlace place, const Draft& draft);

struct StrategyVerdict {
    bool accepted = true;
    bool skips_leg = false;  // an empty kind: on to the next leg, and the leg stays as it was
    std::vector<Help> notices;
};

StrategyVerdict accept_field(StrategyPlace place, const FieldResult& input, Draft& draft,
                             const AccountRec& account);

// Where a move leads. No way leads past a leg that is only half entered.
StrategyPlace place_after(StrategyPlace place, Move move, const Draft& draft);

// The next leg's kind when that leg has begun, else the strategy type.
StrategyPlace place_after_leg(int leg, const Draft& draft);

}  // namespace zqr::portfolio
