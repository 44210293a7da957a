/*
 * Tries positions one at a time and keeps the best that pay. A strategy search gets ready-made row
 * sets from strat_combinations; a straight search walks the option table and screens each row
 * itself. Either way a Search object builds the legs, reports the trial, sizes it to the capital,
 * values it and offers it to the candidate list. The outcome records the furthest stage that a
 * trial has reached, which lets the caller say why nothing was found.
 */
#include "analysis/search/search.h"

#include <algorithm>
#include <cmath>

#include "analysis/position/evaluate.h"
#include "analysis/position/leg.h"
#include "analysis/search/combinations.h"
#include "analysis/search/screening.h"

namespace zqr::analysis {
namespace {

constexpr double kStraightReach = 10.0;

// Zero counts as in the money. A condition other than these two accepts either case.
bool meets_condition(MoneyCondition condition, double in_the_money) {
    if (condition == MoneyCondition::InTheMoney) return in_the_money >= 0.0;
    return condition != MoneyCondition::OutOfTheMoney || in_the_money < 0.0;
}

// One run of a search. It refers to the state and the progress calls without copying them, so both
// must outlive it. The situation is worked out once, at the start.
class Search {
public:
    Search(const AnalysisState& state, double capital, const SearchProgress& progress)
        : state_(state), situation_(pos_situation(state)), capital_(capital), progress_(progress) {}

    // Both return false when the search is to stop.
    bool try_combination(StrategyNumber strategy, const Combination& rows) {
        PositionLegTable position = build(strategy, rows);
        if (!report(position)) return false;
        // Raised before the sizing: if that fails, lack of capital is the furthest stage of this
        // trial.
        reach(SearchOutcome::NothingAffordable);
        // Each trial starts with the full capital, as candidates are alternatives and not held
        // together.
        Budget budget{capital_};
        if (pos_size_position(position, strat_strategy(strategy).kind, situation_, budget)) {
            rank(strategy, position, budget.tables);
        }
        return true;
    }

    bool try_straight(StrategyNumber strategy, int row) {
        PositionLegTable position = build(strategy, {row});
        // Reported before the tests, so the progress call also gets the rows that are then
        // rejected.
        if (!report(position)) return false;
        const PositionLeg& leg = position.slots.front();
        const double years = opt_years_to_expiry(leg.series_code.month, state_.pricing_date).years;
        if (years > state_.min_years_to_expiry &&
            strat_option_passes_screen(state_.options[row], leg.side, state_)) {
            reach(SearchOutcome::NothingAffordable);
            if (has_wanted_strike(leg)) size_and_rank_straight(strategy, position);
        }
        return true;
    }

    const SearchResult& result() const { return result_; }

private:
    PositionLegTable build(StrategyNumber number, const Combination& rows) const {
        const Strategy& strategy = strat_strategy(number);
        PositionLegTable position;
        for (const int row : rows) {
            // The place in rows decides the slot, and so the side: a bull spread's first row is
            // bought, its second sold.
            const int slot = position.leg_count++;
            strat_set_option_leg(position.slots[slot], row, strategy.sides[slot], state_);
        }
        // The stock goes in after the options, so that their slots stay matched to the sides.
        if (strategy.kind == PositionKind::CoveredWrite || strategy.kind == PositionKind::TwoShortsCovered) {
            pos_set_stock_leg(position.slots[position.leg_count++], Side::Long, 0, situation_);
        }
        return position;
    }

    bool report(const PositionLegTable& position) {
        if (!progress_.trying || progress_.trying(position)) return true;
        // Replaces the whole result, so candidates found before the stop are dropped.
        result_ = {.outcome = SearchOutcome::Stopped};
        return false;
    }

    // Relies on the order of SearchOutcome: once Found, a later trial that cannot be afforded does
    // not lower it.
    void reach(SearchOutcome outcome) { result_.outcome = std::max(result_.outcome, outcome); }

    bool has_wanted_strike(const PositionLeg& leg) const {
        const SelectionCriteria& criteria = state_.selection;
        const double in_the_money = pos_in_the_money(leg.series_code, state_.stock_price);
        return std::abs(in_the_money) <= kStraightReach &&
               meets_condition(is_long(leg) ? criteria.buy_condition : criteria.sell_condition, in_the_money);
    }

    // The sizing leaves room for the commission, so no contract need be given up for it.
    void size_and_rank_straight(StrategyNumber strategy, PositionLegTable& position) {
        Budget budget{capital_};
        if (pos_size_position(position, PositionKind::SingleOption, situation_, budget)) {
            rank(strategy, position, budget.tables);
        }
    }

    void rank(StrategyNumber strategy, const PositionLegTable& position, const PriceOutcomeTables& tables) {
        reach(SearchOutcome::NothingProfitable);
        const Economics economics = pos_eval_position(position, tables, situation_);
        // The return must exceed zero, while a probability equal to the cut-off passes: 60 against
        // a cut-off of 60 is kept.
        const bool worthwhile =
            economics.position_return > 0.0 &&
            static_cast<float>(economics.break_even_probability) >= state_.candidate_cutoff;
        if (!worthwhile) return;
        reach(SearchOutcome::Found);
        if (strat_record_candidate(result_.candidates, {strategy, position, economics}) &&
            progress_.recorded) {
            progress_.recorded(economics);
        }
    }

    const AnalysisState& state_;
    Situation situation_;
    double capital_;
    const SearchProgress& progress_;
    SearchResult result_;
};

}  // namespace

SearchResult strat_find_strategies(const AnalysisState& state, std::span<const StrategyNumber> strategies,
                                   const SearchProgress& progress) {
    Search search(state, state.capital, progress);
    for (const StrategyNumber strategy : strategies) {
        for (const Combination& rows : strat_combinations(strategy, state)) {
            // Leaves both loops at once; a break would go on to the next strategy.
            if (!search.try_combination(strategy, rows)) return search.result();
        }
    }
    return search.result();
}

SearchResult strat_find_straight(const AnalysisState& state, Side side, double capital,
                                 const SearchProgress& progress) {
    const auto strategy = side == Side::Long ? StrategyNumber::StraightBuy : StrategyNumber::StraightWrite;
    Search search(state, capital, progress);
    for (int row = 0; row < state.option_count(); ++row) {
        if (!search.try_straight(strategy, row)) break;
    }
    return search.result();
}

}  // namespace zqr::analysis
