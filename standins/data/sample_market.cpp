#include "standins/data/sample_market.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "optmodel/expiration.h"
#include "optmodel/option_settings.h"
#include "optmodel/pricing_model.h"
#include "standins/data/data_set.h"

namespace zqr::standins {
namespace {

constexpr int kTradingDaysPerYear = 253;
constexpr int kHistoryDays = 2 * kTradingDaysPerYear;

// The standard fixes this engine's numbers but not those of its distributions, so these are our own.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max());
    }

    // About normal, with a standard deviation of 1.
    double shock() {
        double sum = 0.0;
        for (int n = 0; n < 3; ++n) sum += between(-1, 1);
        return sum;
    }

private:
    std::mt19937 engine_;
};

double nearest_multiple(double value, double step) {
    return std::round(value / step) * step;
}

// --- Prices

// The share of its distance from the trend that a price keeps from one day to the next.
constexpr double kPersistence = 0.94;

// In daily standard deviations: how far the open lies from the last close, and the extremes from both.
constexpr double kOpeningGap = 0.25, kReach = 0.7;

constexpr double kStockTick = 0.125, kIndexTick = 0.01;
constexpr double kRoundLot = 100.0;

std::vector<DatedRecord> empty_history(DayNumber last_day) {
    std::vector<DatedRecord> days;
    for (DayNumber day = last_day; std::ssize(days) < kHistoryDays; day = day_add(day, -1)) {
        if (dat_is_trading_day(day)) days.push_back({.day = day});
    }
    std::ranges::reverse(days);
    return days;
}

// The close before a history's first day, and then one for each of its days.
std::vector<double> closes_of(const SampleTicker& ticker, double daily_deviation, Dice& dice) {
    std::vector<double> closes;
    double distance = 0.0;
    for (int n = 0; n <= kHistoryDays; ++n) {
        distance = kPersistence * distance + daily_deviation * dice.shock();
        closes.push_back(std::exp(ticker.drift * n / kTradingDaysPerYear + distance));
    }
    const double scale = ticker.last_close / closes.back();
    for (double& close : closes) close *= scale;
    return closes;
}

// --- Trend lines

// Each of a line's two points is the extreme of so many days.
constexpr std::size_t kTrendWindow = 40;

TrendLine line_through(std::span<const DatedRecord> prices, double DayRecord::*price, double direction) {
    const auto extreme = [&](std::span<const DatedRecord> days) {
        return std::ranges::max(days, {},
                                [&](const DatedRecord& day) { return direction * day.record.*price; });
    };
    const DatedRecord first = extreme(prices.last(3 * kTrendWindow).first(kTrendWindow));
    const DatedRecord second = extreme(prices.last(kTrendWindow));
    return {first.day, static_cast<float>(first.record.*price), second.day,
            static_cast<float>(second.record.*price)};
}

// --- Breadth

constexpr int kMovingIssues = 2000, kUnchangedIssues = 600;
constexpr double kUsualNewExtremes = 120.0;
constexpr double kMovingVolume = 0.9;

// The move of the index, as a fraction, that carries most issues with it.
constexpr double kBroadMove = 0.012;

// --- Quotes

constexpr int kStrikeStep = 500;

// The market's volatility as a share of the ticker's: how far it strays on a day, how much further in one
// month, and what it gains for each standard deviation that a strike lies below the stock.
constexpr double kDailyStray = 0.04, kMonthlyStray = 0.01, kSkew = 0.02;

// The dearer an option, the coarser its prices and the wider its spread.
struct QuoteBand {
    double from_value = 0.0;
    double tick = 0.0;
    double spread = 0.0;
};
constexpr std::array<QuoteBand, 5> kQuoteBands{{
    {.from_value = 20, .tick = 0.125, .spread = 1.0},
    {.from_value = 10, .tick = 0.125, .spread = 0.75},
    {.from_value = 3, .tick = 0.125, .spread = 0.375},
    {.from_value = 0.5, .tick = 0.0625, .spread = 0.1875},
    {.from_value = 0, .tick = 0.0625, .spread = 0.125},
}};

constexpr double kUsualContracts = 900.0, kOpenInterestDays = 8.0;

// Trading falls off with the distance of the strike, as a fraction of the stock's price.
constexpr double kLiquidDistance = 0.07;

std::vector<OptionSortKey> listed_options(const SampleTicker& ticker, DayNumber last_day) {
    const int notice = saturate<int>(std::ceil(kMinYearsToExpiry * kDaysPerYear)) + 1;
    const int nearest_month = day_to_date(day_third_friday(day_add(last_day, notice))).month;
    const int middle_strike = round_to<int>(ticker.last_close * 100 / kStrikeStep) * kStrikeStep;

    std::vector<OptionSortKey> keys;
    for (const int months_later : ticker.series.months) {
        const int month = (nearest_month - 1 + months_later) % kMonthsPerYear + 1;
        // Outwards from the middle, so that a full list drops the remotest strikes of its last month.
        for (int n = 0; n < ticker.series.strikes; ++n) {
            const int strike = middle_strike + kStrikeStep * (n % 2 == 0 ? -n / 2 : (n + 1) / 2);
            for (const OptionType type : {OptionType::Call, OptionType::Put}) {
                if (std::ssize(keys) < kMaxListedOptions) keys.push_back({month, type, strike});
            }
        }
    }
    std::ranges::sort(keys);
    return keys;
}

// The pricing model's own calendar would leave its holiday file in the current directory.
double years_to_third_friday(int month, DayNumber day) {
    DayNumber friday = day_third_friday(day);
    while (day_to_date(friday).month != month) friday = day_third_friday(day_add(friday, 1));
    return (friday - day + 1) / kDaysPerYear;
}

// The volatility is that of the month's options at the money. One curve prices them all, so that no two
// neighbouring strikes offer a gain without risk.
double market_value(const SampleTicker& ticker, const OptionSortKey& key, const DatedRecord& day,
                    double volatility) {
    const double stock = day.record.close;
    const double years = years_to_third_friday(key.month, day.day);
    const double deviations_below = std::log(stock / key.strike()) / (volatility * std::sqrt(years));
    return mdl_option_value({.type = key.type,
                             .strike = key.strike(),
                             .years = years,
                             .stock = stock,
                             .dividend = ticker.dividend,
                             .volatility = volatility * (1 + kSkew * deviations_below),
                             .rate = kDefaultInterestRate * 0.01})
        .value;
}

OptionPriceEntry quote_of(const SampleTicker& ticker, const OptionSortKey& key, const DatedRecord& day,
                          double volatility, Dice& dice) {
    const double stock = day.record.close;
    const double value = market_value(ticker, key, day, volatility);
    const QuoteBand& band =
        *std::ranges::find_if(kQuoteBands, [&](const QuoteBand& from) { return value >= from.from_value; });
    const double bid = std::max(nearest_multiple(value - band.spread / 2, band.tick), 0.0);
    const double contracts =
        kUsualContracts * std::exp(-std::abs(key.strike() / stock - 1) / kLiquidDistance);
    return {.code = opt_make_code(ticker.series.root, key),
            .key = key,
            .bid = static_cast<float>(bid),
            .ask = static_cast<float>(bid + band.spread),
            .volume = round_to<std::int32_t>(contracts * dice.between(0.5, 1.5)),
            .open_interest = round_to<std::int32_t>(contracts * kOpenInterestDays * dice.between(0.9, 1.1))};
}

}  // namespace

std::vector<DatedRecord> dat_sample_prices(const SampleTicker& ticker, DayNumber last_day) {
    Dice dice(ticker.seed);
    const double deviation = ticker.volatility * 0.01 / std::sqrt(kTradingDaysPerYear);
    const double tick = ticker.kind == TickerKind::Stock ? kStockTick : kIndexTick;
    const std::vector<double> closes = closes_of(ticker, deviation, dice);

    std::vector<DatedRecord> days = empty_history(last_day);
    auto close = closes.end() - std::ssize(days);
    for (DatedRecord& day : days) {
        const double open = close[-1] * (1 + kOpeningGap * deviation * dice.shock());
        const double high = std::max(open, *close) * (1 + deviation * dice.between(0, kReach));
        const double low = std::min(open, *close) * (1 - deviation * dice.between(0, kReach));
        // Big moves bring volume.
        const double volume =
            ticker.volume * (dice.between(0.4, 0.8) + std::abs(*close / open - 1) / deviation / 2);
        day.record = {.open = nearest_multiple(open, tick),
                      .high = nearest_multiple(high, tick),
                      .low = nearest_multiple(low, tick),
                      .close = nearest_multiple(*close, tick),
                      .volume = round_to<std::int32_t>(nearest_multiple(volume, kRoundLot))};
        ++close;
    }
    return days;
}

TrendLines dat_sample_trend_lines(std::span<const DatedRecord> prices) {
    return {line_through(prices, &DayRecord::low, -1), line_through(prices, &DayRecord::high, 1)};
}

MarketDayRecord dat_sample_breadth(const DatedRecord& index_day) {
    const DayRecord& index = index_day.record;
    const double rising = 1 / (1 + std::exp(-(index.close / index.open - 1) / kBroadMove));
    const double falling = 1 - rising;
    return {.advancing = round_to<std::int16_t>(kMovingIssues * rising),
            .declining = round_to<std::int16_t>(kMovingIssues * falling),
            .count3 = kUnchangedIssues,
            .new_highs = round_to<std::int16_t>(kUsualNewExtremes * rising),
            .new_lows = round_to<std::int16_t>(kUsualNewExtremes * falling * falling),
            .up_volume = round_to<std::uint32_t>(index.volume * kMovingVolume * rising),
            .down_volume = round_to<std::uint32_t>(index.volume * kMovingVolume * falling),
            .total_volume = saturate<std::uint32_t>(index.volume)};
}

OptionPriceTable dat_sample_quotes(const SampleTicker& ticker, const DatedRecord& day, DayNumber last_day) {
    Dice dice(ticker.seed + (last_day - day.day));
    const double day_volatility = ticker.volatility * 0.01 * (1 + dice.between(-kDailyStray, kDailyStray));
    std::array<double, kMonthsPerYear> volatilities{};
    for (double& month : volatilities) {
        month = day_volatility * (1 + dice.between(-kMonthlyStray, kMonthlyStray));
    }

    OptionPriceTable options;
    for (const OptionSortKey& key : listed_options(ticker, last_day)) {
        options.push_back(quote_of(ticker, key, day, volatilities[key.month - 1], dice));
    }
    return options;
}

}  // namespace zqr::standins
