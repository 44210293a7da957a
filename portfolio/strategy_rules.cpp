/*
 * Decides what input in the strategy window does to the legs, the underlying and the header, and
 * where the cursor goes next. accept_field stores a field and, when a leg has changed, marks the
 * position for a fresh start; place_after then reads the updated draft to find the next place, so
 * it belongs after the storing. Movement and completeness share one test, first_missing_field, so
 * the cursor is led to the very field that keeps a strategy from being complete. The underlying
 * follows the first leg whenever the stop type watches it.
 */
#include "portfolio/strategy_rules.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "lib/calendar/market_calendar.h"
#include "lib/numbers/money.h"
#include "lib/text/text.h"
#include "pfstore/option_info.h"
#include "pfstore/stops.h"
#include "portfolio/entry_rules.h"
#include "portfolio/transaction_text.h"

namespace zqr::portfolio {
namespace {

using Field = StrategyField;

// An issue alone does not make a leg used; a kind or a ticker does.
bool is_used(const TransactionRecord& leg) {
    return leg.kind != TransactionKind::None || !leg.ticker.empty();
}

// What the user enters on a leg's row. Its price types come with the ticker.
auto entries(const TransactionRecord& leg) {
    // The tuple holds references, so both records must still exist when two are compared. Fees and
    // dates are left out because they are worked out, not entered.
    return std::tie(leg.kind, leg.issue, leg.ticker, leg.quantity, leg.price, leg.units);
}

// --- The underlying

// The close of the market date, or else the one before it.
double latest_close(std::string_view ticker) {
    const DayNumber today = settings().market_date;
    // The first request is for the trading day on or after the day that follows the market date,
    // the second for the market date itself. With neither the price is 0, which
    // is_complete_strategy does not accept for a watched underlying.
    const std::optional<double> close = pm_close_on_day(ticker, day_trading_on_or_after(day_add(today, 1)));
    return close ? *close : pm_close_on_day(ticker, today).value_or(0.0);
}

TransactionRecord new_underlying(const std::string& ticker, DayNumber date) {
    TransactionRecord underlying{.ticker = ticker, .price = latest_close(ticker), .last_update = date};
    // One call does two things: it fills in the price types and tells an index from a stock.
    const bool is_index = pm_set_price_types(underlying) == TickerKind::Index;
    underlying.issue = is_index ? SecurityType::Index : SecurityType::Stock;
    underlying.reset_prices();
    return underlying;
}

// Keeps the lower stop first: 55 and 45 become 45 and 55, while equal stops stay as they are.
void order_stops(TransactionRecord& underlying) {
    if (underlying.second_stop < underlying.stop) std::swap(underlying.stop, underlying.second_stop);
}

// Makes the first leg's stock the underlying. An option whose price file is gone keeps the one it had.
void follow_first_leg(Draft& draft) {
    const TransactionRecord& leg = draft.strategy.legs.front();
    TransactionRecord& underlying = draft.strategy.underlying;
    const std::string ticker =
        is_option(leg.issue) ? pm_option_underlying(leg.ticker).value_or(underlying.ticker) : leg.ticker;
    // An unchanged ticker keeps the record with the price and stops entered for it; another ticker
    // replaces all of it.
    if (ticker != underlying.ticker) underlying = new_underlying(ticker, draft.record.date);
    if (draft.record.stop_type != StopType::TrendLine) return;

    // The trend lines are read into a record of their own, so only the two stops reach the
    // underlying and its price is left alone.
    TransactionRecord lines{.ticker = ticker, .last_update = draft.record.last_update};
    pm_trend_line_stop(lines);
    underlying.stop = lines.stop;
    underlying.second_stop = lines.second_stop;
    order_stops(underlying);
}

// --- Accepting

StrategyVerdict refusal() {
    return {.accepted = false};
}

// Only Ctrl-Backspace deletes a leg, so an emptied kind changes nothing. The first leg must have one.
StrategyVerdict accept_kind(TransactionKind kind, int index, TransactionRecord& leg) {
    if (kind != TransactionKind::None) {
        leg.kind = kind;
        return {};
    }
    return index > 0 ? StrategyVerdict{.skips_leg = true} : refusal();
}

// A stock's ticker and units are no option's, and the other way round.
void accept_issue(SecurityType issue, TransactionRecord& leg) {
    // Only a change between option and non-option clears the ticker; a stock that becomes an index
    // keeps it.
    if (is_option(issue) != is_option(leg.issue)) leg.ticker.clear();
    leg.issue = issue;
}

StrategyVerdict accept_ticker(const std::string& ticker, int index, Draft& draft) {
    TransactionRecord& leg = draft.strategy.legs[index];
    // Copied first, because the look-up below overwrites the units and price types, which must be
    // put back if the ticker turns out to be the same. An option that is not listed is still
    // accepted, with a notice.
    const TransactionRecord before = leg;
    leg.ticker = ticker;
    StrategyVerdict verdict;
    if (!look_up_ticker(leg)) verdict.notices.push_back(Help::OptionNotListed);
    if (ticker == before.ticker) {
        // Passed through, it keeps what was typed and the price types that its last update found.
        leg.units = before.units;
        leg.storage_type = before.storage_type;
        leg.display_type = before.display_type;
    } else {
        leg.reset_prices();
    }
    // Only the first leg decides the underlying, so the other legs' tickers leave it alone.
    if (index == 0 && watches_underlying(draft.record.stop_type)) {
        follow_first_leg(draft);
        if (draft.record.stop_type == StopType::TrendLine && lacks_trend_lines(draft.strategy.underlying)) {
            verdict.notices.push_back(Help::NoTrendLines);
        }
    }
    return verdict;
}

// Serves both a leg and the underlying. The exact comparison works because edit_price hands back
// the record's own value when its text was not changed, so merely passing through does not reset
// the prices.
StrategyVerdict accept_price(double price, TransactionRecord& record) {
    if (price == 0.0) return refusal();
    if (price != record.price) {
        record.price = price;
        record.reset_prices();
    }
    return {};
}

// The legs may have changed without the first one's ticker being passed.
StrategyVerdict accept_type(Draft& draft) {
    if (!watches_underlying(draft.record.stop_type)) return {};
    follow_first_leg(draft);
    if (!draft.strategy.underlying.ticker.empty()) return {};
    return {.accepted = false, .notices = {Help::NoUnderlying}};
}

// The order is checked only at the second stop, so that both can be moved up in turn: with 40 and
// 50 stored, 60 is taken although it lies above 50, and 70 then completes the pair. If 55 follows
// 60 instead, the two are swapped to 55 and 60 and a notice says so.
StrategyVerdict accept_stop(Field field, double stop, TransactionRecord& underlying) {
    if (stop == 0.0) return refusal();
    (field == Field::LongStop ? underlying.stop : underlying.second_stop) = stop;
    if (field == Field::LongStop || stop >= underlying.stop) return {};
    order_stops(underlying);
    return {.notices = {Help::StopsSwapped}};
}

StrategyVerdict store_input(StrategyPlace place, const FieldResult& input, Draft& draft) {
    // The leg is looked up before the kind of field is known, so place.leg must be a valid index
    // for the fields below the legs too.
    TransactionRecord& leg = draft.strategy.legs[place.leg];
    const char letter = txt_first(input.text);
    switch (place.field) {
    case Field::Kind: return accept_kind(TransactionKind{letter}, place.leg, leg);
    case Field::Issue: accept_issue(SecurityType{letter}, leg); break;
    case Field::Ticker: return accept_ticker(input.text, place.leg, draft);
    case Field::Quantity: leg.quantity = saturate<std::int16_t>(input.value); break;
    case Field::Price: return accept_price(input.value, leg);
    case Field::Units: leg.units = saturate<std::int16_t>(input.value); break;
    case Field::Type: return accept_type(draft);
    case Field::UnderlyingPrice: return accept_price(input.value, draft.strategy.underlying);
    case Field::LongStop:
    case Field::ShortStop: return accept_stop(place.field, input.value, draft.strategy.underlying);
    case Field::Range: draft.record.stop_type = StopType{letter}; break;
    default: break;
    }
    return {};
}

// --- Moving

Field shifted(Field field, int steps) {
    // Moving by arithmetic relies on StrategyField listing the fields in the order the cursor
    // visits them. Callers deal with the ends of a row themselves.
    return static_cast<Field>(static_cast<int>(field) + steps);
}

// Tested in the order of the row, so the result is the leftmost gap. Units are not tested: an
// option counts as complete once it has a price.
std::optional<Field> first_missing_field(const TransactionRecord& leg) {
    if (leg.kind == TransactionKind::None) return Field::Kind;
    if (leg.issue == SecurityType::None) return Field::Issue;
    if (leg.ticker.empty()) return Field::Ticker;
    if (leg.quantity == 0) return Field::Quantity;
    if (leg.price == 0.0) return Field::Price;
    return std::nullopt;
}

// The same field on another leg, as far as that leg has it and has come.
StrategyPlace on_leg(int index, Field field, const StrategyLegs& strategy) {
    const TransactionRecord& leg = strategy.legs[index];
    const Field last = is_option(leg.issue) ? Field::Units : Field::Price;
    // The smaller field is the one further left. Coming from Price, an empty leg gives Kind and a
    // leg that still lacks its quantity gives Quantity; coming from Units, a complete stock gives
    // Price, as it has no units.
    return {std::min(field, first_missing_field(leg).value_or(last)), index};
}

// The strategy type, once the first leg and all that were begun are complete.
StrategyPlace after_legs(const StrategyLegs& strategy) {
    for (int i = 0; i < kMaxLegs; ++i) {
        const std::optional<Field> missing = first_missing_field(strategy.legs[i]);
        // The first leg is required even when empty; a later row counts only once it has been
        // begun.
        if (missing && (i == 0 || is_used(strategy.legs[i]))) return {*missing, i};
    }
    return {Field::Type};
}

// Opens the following row even if it is empty, unlike next_used_row, which then leaves the legs.
StrategyPlace next_row(int index, Field field, const StrategyLegs& strategy) {
    return index + 1 < kMaxLegs ? on_leg(index + 1, field, strategy) : after_legs(strategy);
}

StrategyPlace next_used_row(int index, const StrategyLegs& strategy) {
    const bool more = index + 1 < kMaxLegs && is_used(strategy.legs[index + 1]);
    return more ? StrategyPlace{Field::Kind, index + 1} : after_legs(strategy);
}

// The row after the last leg, or the last row.
int first_free_row(const StrategyLegs& strategy) {
    // With legs 0 and 1 used and a row after them, the search stops at row 2, since the row before
    // it is used. No legs give row 0, and a full table gives its last row.
    int row = kMaxLegs - 1;
    while (row > 0 && !is_used(strategy.legs[row]) && !is_used(strategy.legs[row - 1])) --row;
    return row;
}

StrategyPlace forward_on_leg(StrategyPlace place, const StrategyLegs& strategy) {
    const TransactionRecord& leg = strategy.legs[place.leg];
    const bool ends_stock = place.field == Field::Price && !is_option(leg.issue);
    // After a stock's price the cursor enters only a row already in use, while an option's units
    // lead on to the next row even if that is empty. Going forward from an empty row ends the
    // entry of legs.
    if (ends_stock || !is_used(leg)) return next_used_row(place.leg, strategy);
    if (place.field == Field::Units) return next_row(place.leg, Field::Kind, strategy);
    return {shifted(place.field, 1), place.leg};
}

StrategyPlace move_on_leg(StrategyPlace place, Move move, const StrategyLegs& strategy) {
    const auto [field, index] = place;
    switch (move) {
    case Move::Forward: return forward_on_leg(place, strategy);
    case Move::Back:
        if (field != Field::Kind) return {shifted(field, -1), index};
        return index > 0 ? StrategyPlace{Field::Kind, index - 1} : StrategyPlace{Field::Start};
    case Move::Up: return index > 0 ? on_leg(index - 1, field, strategy) : place;
    case Move::Down:
        return is_used(strategy.legs[index]) ? next_row(index, field, strategy) : after_legs(strategy);
    // delete_leg closes the gap, so the same row then shows the leg that followed, or an empty
    // one.
    case Move::Delete: return {Field::Kind, index};
    default: return place;
    }
}

StrategyPlace move_below_legs(Field field, Move move, const Draft& draft) {
    const StopType stop_type = draft.record.stop_type;
    Field last = is_range(stop_type) ? Field::Range : Field::Type;
    // Trend lines supply the stops themselves, so the cursor ends at the underlying's price. This
    // test comes second so that it decides even if is_range holds for trend lines.
    if (stop_type == StopType::TrendLine) last = Field::UnderlyingPrice;

    switch (move) {
    case Move::Forward:
    case Move::Down: return {field == last ? Field::End : shifted(field, 1)};
    case Move::Back:
    case Move::Up:
        if (field == Field::Type) return {Field::Kind, first_free_row(draft.strategy)};
        return {shifted(field, -1)};
    default: return {field};
    }
}

}  // namespace

double leg_amount(const TransactionRecord& leg) {
    return leg.kind == TransactionKind::Sell ? 0.0 - principal(leg) : principal(leg);  // never a minus zero
}

// Makes the header stand for the whole strategy as a single unit at its net price. Buying a leg
// with a principal of 500 and selling one of 300, with fees of 10 each, gives price 200, fees 20
// and cost 220. When the sales outweigh the purchases the price is negative.
void sum_up_legs(Draft& draft) {
    TransactionRecord& header = draft.record;
    header.quantity = header.units = 1;
    header.storage_type = header.display_type = PriceType::TwoDecimals;
    header.price = header.fees = 0.0;
    for (const TransactionRecord& leg : draft.strategy.legs) {
        header.price += leg_amount(leg);
        header.fees += leg.fees;
    }
    // Must come before the cost, so that the cost is the sum of the price and the fees as they are
    // kept.
    header.fees = sum_at_cents(header.fees);
    header.cost = header.price + header.fees;
}

bool is_complete_strategy(const Draft& draft) {
    // after_legs names a place on a leg only when that leg still lacks something.
    if (after_legs(draft.strategy).on_leg()) return false;
    if (!watches_underlying(draft.record.stop_type)) return true;
    const TransactionRecord& underlying = draft.strategy.underlying;
    if (underlying.ticker.empty() || underlying.price == 0.0) return false;
    return !is_range(draft.record.stop_type) ||
           (underlying.stop > 0.0 && underlying.stop <= underlying.second_stop);
}

void delete_leg(int leg, Draft& draft) {
    StrategyLegs& strategy = draft.strategy;
    // Tested before the shift, after which this row holds the next leg. Deleting an empty row
    // restarts nothing.
    if (is_used(strategy.legs[leg])) draft.restarts = true;
    std::shift_left(strategy.legs.begin() + leg, strategy.legs.end(), 1);
    // The shift leaves the last row with stale contents, so it is emptied; the legs after the
    // deleted one have each moved up by one.
    strategy.legs.back() = {};
}

// Prices go out as values and the rest as text, which is how edit_field reads them.
FieldResult field_content(StrategyPlace place, const Draft& draft) {
    const TransactionRecord& leg = draft.strategy.legs[place.leg];
    const TransactionRecord& underlying = draft.strategy.underlying;
    switch (place.field) {
    case Field::Kind: return {.text = txt_of_letter(leg.kind)};
    case Field::Issue: return {.text = txt_of_letter(leg.issue)};
    case Field::Ticker: return {.text = leg.ticker};
    case Field::Quantity: return {.text = count_text(leg.quantity)};
    case Field::Price: return {.value = leg.price};
    case Field::Units: return {.text = count_text(leg.units)};
    case Field::Type: return {.text = draft.record.ticker.substr(0, 1)};
    case Field::UnderlyingPrice: return {.value = underlying.price};
    case Field::LongStop: return {.value = underlying.stop};
    case Field::ShortStop: return {.value = underlying.second_stop};
    case Field::Range: return {.text = txt_of_letter(draft.record.stop_type)};
    default: return {};
    }
}

StrategyVerdict accept_field(StrategyPlace place, const FieldResult& input, Draft& draft,
                             const AccountRec& account) {
    TransactionRecord& leg = draft.strategy.legs[place.leg];
    // A full copy, since store_input changes the leg in place. Input that was refused leaves the
    // entries equal, so it ends at the comparison below without a restart.
    const TransactionRecord before = leg;
    StrategyVerdict verdict = store_input(place, input, draft);
    if (!place.on_leg()) return verdict;

    // A leg that is only passed through keeps its fees and the day up to which its price was followed.
    if (entries(leg) == entries(before)) return verdict;

    // A leg added, or given another kind, issue, ticker, quantity, units or price, changes what the position
    // holds or what it is worth: it is followed afresh.
    draft.restarts = true;
    // Down leaves a leg from any field, so each of them must leave its fees right.
    if (place.field != Field::Kind && !first_missing_field(leg)) {
        // For a new leg entered in order, this first happens when the price arrives, the last
        // field that can be missing; units changed afterwards work the fees out again.
        leg.fees = commission(leg, account);
        leg.date = leg.last_update = draft.record.date;
    }
    return verdict;
}

StrategyPlace place_after(StrategyPlace place, Move move, const Draft& draft) {
    return place.on_leg() ? move_on_leg(place, move, draft.strategy)
                          : move_below_legs(place.field, move, draft);
}

// For passing over the rest of a leg: on to the next leg in use, or else to the first gap in the
// legs or the strategy type.
StrategyPlace place_after_leg(int leg, const Draft& draft) {
    return next_used_row(leg, draft.strategy);
}

}  // namespace zqr::portfolio
