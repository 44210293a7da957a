/*
 * Builds the sets of option rows that fit a strategy's shape, without sizing or valuing them.
 * strat_combinations picks a recipe by strategy: usable_rows filters the option table for one slot
 * and groups the survivors by month, then singles, within_months, across_months or butterflies
 * joins the groups. The order of the rows in a result matters, because row n takes the side of
 * slot n in the strategy table.
 */
#include "analysis/search/combinations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "analysis/search/screening.h"
#include "lib/numbers/money.h"

namespace zqr::analysis {
namespace {

// How far from the stock price a strike may lie, both ends excluded.
constexpr double kNeutralReach = 5.0;
constexpr double kNearReach = 10.0;

struct MonthStrike {
    int month = 0;
    std::int64_t strike = 0;  // whole units
};

// The division drops the fraction: 4750 hundredths becomes 47, so options at 47.00 and 47.50 pass
// as the same strike.
MonthStrike strat_code_month_strike(const OptionSortKey& key) {
    return {key.month, key.strike_hundredths / kCentsPerUnit};
}

// An option that may be used for a side.
struct Row {
    // Place in state.options; a Combination is made of these.
    int index = 0;
    std::int64_t strike = 0;
    double years = 0.0;
    double above_stock = 0.0;  // the strike less the stock price
};

using MonthGroup = std::vector<Row>;
using MonthGroups = std::array<MonthGroup, kMonthsPerYear>;

bool is_any(const Row& /*row*/) {
    return true;
}
bool is_above_stock(const Row& row) {
    return row.above_stock > 0.0;
}
bool is_below_stock(const Row& row) {
    return row.above_stock < 0.0;
}
// With the stock at 50, whole strikes from 46 to 54 are neutral, and from 41 to 59 near.
bool is_neutral(const Row& row) {
    return std::abs(row.above_stock) < kNeutralReach;
}
bool is_near_stock(const Row& row) {
    return std::abs(row.above_stock) < kNearReach;
}

// The tests of a second leg against the first.
bool same_strike(const Row& first, const Row& second) {
    return second.strike == first.strike;
}
bool other_strike(const Row& first, const Row& second) {
    return second.strike != first.strike;
}
bool lower_strike(const Row& first, const Row& second) {
    return second.strike < first.strike;
}
bool higher_strike(const Row& first, const Row& second) {
    return second.strike > first.strike;
}
bool follows_with_higher_strike(const Row& first, const Row& second) {
    return second.index > first.index && higher_strike(first, second);
}
bool follows_above_stock(const Row& first, const Row& second) {
    return second.index > first.index && is_above_stock(second);
}

using RowTest = bool (*)(const Row&);
using PairTest = bool (*)(const Row&, const Row&);
using Combinations = std::vector<Combination>;

// The options of a type that may be used for a side and pass a test.
MonthGroups usable_rows(OptionType type, Side side, RowTest wanted, const AnalysisState& state) {
    MonthGroups groups;
    for (int index = 0; index < state.option_count(); ++index) {
        const ValuedOption& option = state.options[index];
        const auto [month, strike] = strat_code_month_strike(option.key);
        // The month is checked before it is used, since it becomes an index into the twelve groups
        // below.
        if (option.key.type != type || month < 1 || month > kMonthsPerYear) continue;

        const Expiry expiry = opt_years_to_expiry(month, state.pricing_date);
        const bool eligible = expiry.years > state.min_years_to_expiry && expiry.years <= kMaxYearsToExpiry &&
                              expiry.day >= state.analysis_date;
        // The strike is already in whole units, while the stock price keeps its fraction. With the
        // stock at 47.20, a 47.50 strike gives 47 - 47.20 = -0.20 and counts as below the stock.
        const Row row{index, strike, expiry.years, static_cast<double>(strike) - state.stock_price};
        // The same option may pass as a bought leg and fail as a sold one, since each side has
        // limits of its own.
        if (eligible && wanted(row) && strat_option_passes_screen(option, side, state)) {
            groups[month - 1].push_back(row);
        }
    }
    return groups;
}

Combinations singles(const MonthGroups& groups) {
    Combinations found;
    for (const MonthGroup& group : groups) {
        for (const Row& row : group) found.push_back({row.index});
    }
    return found;
}

// Every pair of one month that fits.
Combinations within_months(const MonthGroups& firsts, const MonthGroups& seconds, PairTest fits) {
    Combinations found;
    for (int month = 0; month < kMonthsPerYear; ++month) {
        for (const Row& first : firsts[month]) {
            for (const Row& second : seconds[month]) {
                if (fits(first, second)) found.push_back({first.index, second.index});
            }
        }
    }
    return found;
}

// Each sold option with the first bought one that fits, from each month that expires later.
Combinations across_months(const MonthGroups& sold, const MonthGroups& bought, PairTest fits) {
    // Groups stand in calendar order, which is not the order of expiry: a January group can expire
    // after a December one. So every pair of months is tried and the years decide, which also
    // rules out a month paired with itself. The first fit is the first in the table, not the
    // nearest strike: for a sold 50 against rows 40, 45, 50, lower_strike takes the 40.
    Combinations found;
    for (const MonthGroup& near_month : sold) {
        for (const MonthGroup& far_month : bought) {
            for (const Row& near : near_month) {
                const auto far = std::ranges::find_if(
                    far_month, [&](const Row& row) { return row.years > near.years && fits(near, row); });
                if (far != far_month.end()) found.push_back({near.index, far->index});
            }
        }
    }
    return found;
}

void add_butterflies(const Row& body, const MonthGroup& wings, Combinations& found) {
    for (const Row& lower : wings) {
        for (const Row& upper : wings) {
            // The wings must lie equally far from the body, and the first test keeps out a
            // distance of zero. Body 50 with wings 45, 50, 55 gives one butterfly, 45 and 55,
            // because 55 - 50 equals 50 - 45.
            if (upper.strike > body.strike && upper.strike - body.strike == body.strike - lower.strike) {
                found.push_back({body.index, lower.index, upper.index});
            }
        }
    }
}

Combinations butterflies(const MonthGroups& bodies, const MonthGroups& wings) {
    Combinations found;
    for (int month = 0; month < kMonthsPerYear; ++month) {
        for (const Row& body : bodies[month]) add_butterflies(body, wings[month], found);
    }
    return found;
}

}  // namespace

std::vector<Combination> strat_combinations(StrategyNumber strategy, const AnalysisState& state) {
    const auto& sides = strat_strategy(strategy).sides;
    const auto calls = [&](int slot, RowTest wanted = is_any) {
        return usable_rows(OptionType::Call, sides[slot], wanted, state);
    };
    const auto puts = [&](int slot, RowTest wanted = is_any) {
        return usable_rows(OptionType::Put, sides[slot], wanted, state);
    };

    using enum StrategyNumber;
    switch (strategy) {
    case BullSpread: return within_months(calls(0, is_above_stock), calls(1), follows_with_higher_strike);
    case BearSpread: return within_months(puts(0, is_below_stock), puts(1), follows_with_higher_strike);
    case BullishTimeSpread: return across_months(calls(0, is_above_stock), calls(1), same_strike);
    case NeutralTimeSpread: return across_months(calls(0, is_neutral), calls(1), same_strike);
    case BearishTimeSpread: return across_months(puts(0, is_below_stock), puts(1), same_strike);
    case DiagonalBullSpread: return across_months(calls(0, is_near_stock), calls(1), lower_strike);
    case DiagonalBearSpread: return across_months(puts(0, is_near_stock), puts(1), higher_strike);
    case Butterfly: return butterflies(calls(0, is_near_stock), calls(1));
    case BuyStraddle:
    case SellStraddle:
    case SellCoveredStraddle: return within_months(calls(0, is_near_stock), puts(1), same_strike);
    // Any other strike of the month will do for the put, above or below the call's and at any
    // distance.
    case BuyStrangle:
    case SellStrangle:
    case SellCoveredStrangle: return within_months(calls(0, is_near_stock), puts(1), other_strike);
    case VariableRatioWrite: return within_months(calls(0, is_below_stock), calls(1), follows_above_stock);
    case CoveredCallWrite: return singles(calls(0, is_above_stock));
    // Straight positions have no recipe; strat_find_straight tries their rows one by one, so the
    // result here is empty.
    case StraightBuy:
    case StraightWrite: break;
    }
    return {};
}

}  // namespace zqr::analysis
