#include "pfstore/stops.h"

#include <algorithm>
#include <cmath>

#include "lib/calendar/market_calendar.h"
#include "lib/numbers/percent.h"
#include "lib/numbers/saturate.h"
#include "lib/prices/trend_lines.h"
#include "lib/settings/settings.h"

namespace zqr {
namespace {

bool is_short(const TransactionRecord& record) {
    return record.kind == TransactionKind::Sell;
}

double market_value(const TransactionRecord& record) {
    return record.quantity * record.units * record.current;
}

// A strategy is worth what its bought legs are worth, less its sold ones. Of a range, the header shows the
// end that the underlying is nearer to.
void value_strategy(TransactionRecord& header, const StrategyLegs& strategy) {
    double value = 0.0;
    for (const TransactionRecord& leg : strategy.legs) {
        value += is_short(leg) ? -market_value(leg) : market_value(leg);
    }
    header.move_to(value);

    if (header.stop_type == StopType::Outside || header.stop_type == StopType::Between) {
        const TransactionRecord& underlying = strategy.underlying;
        const double middle = (underlying.stop + underlying.second_stop) / 2;
        header.stop = middle > underlying.current ? underlying.stop : underlying.second_stop;
    }
}

// Prices are in cents or 32nds and the account's percentages are whole, so a threshold or a stop worked out
// from them has at most eight decimals. In binary fractions (1 + 0.15) x 50 falls just below 57.50; brought
// to eight decimals it is 57.50 as decimal arithmetic gives it, and a price of exactly 57.50 is at it.
double in_decimals(double figure) {
    constexpr double kScale = 1e8;
    return std::round(figure * kScale) / kScale;
}

// The initial level until the best price since entry has gained enough; from then on it trails that price.
double variable_stop(const TransactionRecord& record, const AccountRec& account) {
    const double price = record.price;
    if (is_short(record)) {
        const bool trails = record.low < in_decimals((1 - account.trailing_start) * price);
        return in_decimals(trails ? price - (price - record.low) * account.protected_gain
                                  : (2 - account.initial_stop) * price);
    }
    const bool trails = record.high > in_decimals((1 + account.trailing_start) * price);
    return in_decimals(trails ? price + (record.high - price) * account.protected_gain
                              : price * account.initial_stop);
}

// Sets the stops that are worked out rather than entered. The watched record is the one whose price a
// trend line or a range is held against.
void move_stops(TransactionRecord& record, TransactionRecord& watched, const AccountRec& account) {
    if (record.stop_type == StopType::Variable) record.stop = variable_stop(record, account);
    if (record.stop_type == StopType::TrendLine) {
        pm_trend_line_stop(watched);
        record.stop = watched.stop;
        record.second_stop = watched.second_stop;
    }
}

// Whether the price has crossed a line since the previous close, by at least half the distance it had.
bool crossed_trend_line(const TransactionRecord& watched) {
    const double previous = pm_close_on_day(watched.ticker, watched.last_update).value_or(watched.current);
    const auto crossed = [&](double line) {
        return std::abs((previous - line) + (watched.current - line)) <= std::abs(watched.current - line);
    };
    return crossed(watched.stop) || crossed(watched.second_stop);
}

// Nothing for a record without a stop.
std::optional<bool> is_stopped(const TransactionRecord& record, const TransactionRecord& watched) {
    switch (record.stop_type) {
    case StopType::Fixed:
    case StopType::Variable:
        return is_short(record) ? record.current > record.stop : record.current < record.stop;
    case StopType::TrendLine: return crossed_trend_line(watched);
    case StopType::Between: return watched.stop <= watched.current && watched.current <= watched.second_stop;
    case StopType::Outside: return watched.current <= watched.stop || watched.second_stop <= watched.current;
    default: return std::nullopt;
    }
}

void set_profit_and_returns(TransactionRecord& record, DayNumber market_date) {
    constexpr double kDaysPerBankYear = 360.0;
    const double value = market_value(record);
    record.profit = is_short(record) ? record.cost - value - record.fees : value - record.fees - record.cost;

    const double percent = record.cost == 0.0 ? 0.0 : record.profit / std::abs(record.cost) * kHundredPercent;
    const int days_held = market_date - record.date + 1;
    record.return_percent = round_to<std::int16_t>(percent);
    record.annual_return_percent =
        saturate<std::int16_t>(days_held > 0 ? kDaysPerBankYear / days_held * percent : 0.0);
}

void evaluate(TransactionRecord& record, TransactionRecord& watched, const AccountRec& account,
              DayNumber day) {
    move_stops(record, watched, account);
    if (const auto stopped = is_stopped(record, watched)) {
        const ActionCode codes = pm_action_codes(record.kind);
        record.action = *stopped ? codes.act : codes.hold;
    }
    set_profit_and_returns(record, day);
}

}  // namespace

ActionCode pm_action_codes(TransactionKind kind) {
    switch (kind) {
    case TransactionKind::Position: return {.act = "CP", .hold = "HP"};
    case TransactionKind::Sell: return {.act = "CS", .hold = "HS"};
    default: return {.act = "S ", .hold = "H "};
    }
}

bool pm_evaluate_position(TransactionRecord& record, OpenAccount& account, DayNumber day) {
    if (record.kind != TransactionKind::Position) {
        evaluate(record, record, account.account, day);
        return true;
    }
    auto strategy = pm_read_strategy_legs(account.transactions, record.number);
    if (!strategy) return false;
    value_strategy(record, *strategy);
    evaluate(record, strategy->underlying, account.account, day);

    if (record.stop_type != StopType::TrendLine || strategy->underlying.ticker.empty()) return true;
    return pm_store_transaction(account.transactions, {record.number, KeySuffix::Underlying},
                                strategy->underlying);
}

TickerKind pm_set_price_types(TransactionRecord& record) {
    const auto prices = tkr_open_price_file(record.ticker, Quiet::Yes);
    record.storage_type = prices ? prices->header.storage_type : settings().storage_type;
    record.display_type = prices ? prices->header.display_type : settings().display_type;
    record.units = 1;
    return prices ? prices->header.kind : TickerKind::Stock;
}

void pm_trend_line_stop(TransactionRecord& record) {
    const TrendLines lines = tkr_read_trend_lines(record.ticker).value_or(TrendLines{});
    auto [first, second] = tkr_trend_values_at(lines, record.last_update);
    if (second == 0.0F) second = first;

    // The stop is the line on the price's side of the middle.
    const auto [lower, upper] = std::minmax(first, second);
    const bool below_middle = lower + (upper - lower) / 2 >= record.current;
    record.stop = below_middle ? lower : upper;
    record.second_stop = below_middle ? upper : lower;
}

std::optional<double> pm_close_on_day(std::string_view ticker, DayNumber day) {
    auto prices = tkr_open_price_file(ticker, Quiet::Yes);
    if (!prices) return std::nullopt;
    const auto record = tkr_read_day(*prices, day_trading_on_or_before(day_add(day, -1)));
    if (!record || record->close == 0.0) return std::nullopt;
    return record->close;
}

}  // namespace zqr
