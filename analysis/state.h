#pragma once

// The one analysis that the program works on: a ticker, a pricing date, an account and a position.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "lib/prices/price_file.h"
#include "optmodel/criteria_files.h"
#include "optmodel/expiration.h"
#include "optmodel/option_table.h"
#include "optmodel/option_valuation.h"

namespace zqr::analysis {

// --- The options of the pricing date

// An option with what the model said of it when it was last valued.
struct ValuedOption : OptionPriceEntry {
    float model_value = 0.0F;  // 0 without both bid and ask
    std::int16_t call_iv = 0;  // implied volatility in whole percent; 0 for none, and for the other type
    std::int16_t put_iv = 0;
};

// The volumes of the options whose implied volatility was looked for.
struct IvSums {
    double call_iv_volume = 0.0;  // the weights of the mean implied volatilities
    double put_iv_volume = 0.0;
    double call_volume = 0.0;  // the terms of the put/call ratio
    double put_volume = 0.0;
};

// --- The position

enum class LegKind : char { Option = 'O', Stock = 'S' };
enum class Side : char { Long = 'L', Short = 'S' };

struct PositionLeg {
    LegKind kind = LegKind::Option;
    Side side = Side::Long;
    std::int16_t units = 0;         // shares to a contract; 1 for stock
    double price = 0.0;             // the ask when bought, the bid when sold, stock_price for stock
    std::int16_t quantity = 0;      // contracts or shares
    int list_index = 0;             // an option's row in the table
    std::int16_t extra_shares = 0;  // shares beyond those already held, which cost commission and margin
    OptionSortKey series_code;      // options only
    std::string symbol;             // the option code, or the ticker
    double commission = 0.0;        // for opening the leg, as of the last evaluation
};

inline constexpr int kMaxPositionLegs = 4;

// A stock leg is always the last.
struct PositionLegTable {
    std::array<PositionLeg, kMaxPositionLegs> slots;
    int leg_count = 0;

    std::span<PositionLeg> legs() { return std::span(slots).first(leg_count); }
    std::span<const PositionLeg> legs() const { return std::span(slots).first(leg_count); }
};

inline void pos_swap_legs(PositionLegTable& position, int a, int b) {
    std::swap(position.slots[a], position.slots[b]);
}

// Selects how a position's requirements are worked out.
enum class PositionKind {
    Typed = 0,  // any mix of legs
    SingleOption = 1,
    Spread = 2,
    Straddle = 3,  // or strangle
    Butterfly = 4,
    CoveredWrite = 5,
    TwoShortsCovered = 6,
    StockAlone = 7,
};

// --- The criteria

// Rates and margins are fractions.
struct MarginCriteria {
    bool maintenance_excluded = true;
    float credit_rate = 0.0F;
    float debit_rate = 0.0F;
    float short_account_rate = 0.0F;
    float option_initial_margin = 0.0F;
    float option_maintenance_margin = 0.0F;
    float option_minimum_margin = 0.0F;  // an amount a share
    float long_stock_initial = 0.0F;
    float long_stock_maintenance = 0.0F;
    float short_stock_initial = 0.0F;
    float short_stock_maintenance = 0.0F;
};

// The bands are fractions below and above; "short" ones are for options sold, "long" ones for options bought.
struct SelectionCriteria {
    bool screening_off = false;
    float short_iv_low = 0.0F, short_iv_high = 0.0F;
    float long_iv_low = 0.0F, long_iv_high = 0.0F;
    float bid_min = 0.0F, bid_max = 0.0F;
    float ask_min = 0.0F, ask_max = 0.0F;
    float short_tv_low = 0.0F, short_tv_high = 0.0F;
    float long_tv_low = 0.0F, long_tv_high = 0.0F;
    std::int32_t volume_min = 0;
    std::int32_t open_interest_min = 0;
    MoneyCondition buy_condition = MoneyCondition::Both;
    MoneyCondition sell_condition = MoneyCondition::Both;
};

// --- The situation

// The values of the Situation Data box as it shows them. The evaluation reads the volatility, the rate and
// the date from these texts, so its figures are those of what the user sees.
struct SituationTexts {
    std::string volatility;     // whole percent
    std::string interest_rate;  // percent
    std::string dividend;
    std::string analysis_date;
    std::string indicated_value;
    std::string capital;
};

inline constexpr double kHoldingUnknown = -1.0;

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): there is only one, so it is ordered by subject.
struct AnalysisState {
    // The ticker
    std::string ticker;
    TickerKind ticker_kind = TickerKind::None;
    std::string option_root;

    // The dates
    DayNumber pricing_date = 0;   // whose prices are used
    DayNumber analysis_date = 0;  // at which positions are evaluated
    DayNumber latest_listed_expiry = 0;

    // The account
    std::string account_code;
    std::string account_name;
    std::string commission_code;
    float commission_discount = 0.0F;  // a fraction
    float account_capital = 0.0F;
    float candidate_cutoff = 0.0F;  // percent
    double capital = 0.0;

    // The situation
    double stock_price = 0.0;
    double volatility = 0.0;     // a fraction
    double interest_rate = 0.0;  // percent
    double annual_dividend = 0.0;
    double indicated_value = 0.0;  // the price expected on the analysis date
    float min_years_to_expiry = static_cast<float>(kMinYearsToExpiry);
    SituationTexts texts;

    // The stock
    std::int16_t units_per_contract = kStandardMultiplier;
    double held_long_shares = kHoldingUnknown;
    double held_short_shares = kHoldingUnknown;
    std::int16_t write_ratio_numerator = 1;
    std::int16_t write_ratio_denominator = 1;

    // The options
    std::vector<ValuedOption> options;
    bool prices_missing = false;  // the rows come from the option list, without prices
    bool any_volume = false;
    bool any_open_interest = false;
    IvSums iv_sums;

    // The position
    PositionLegTable position;
    PositionKind position_kind = PositionKind::Typed;
    std::string strategy_code;  // of a position chosen from the strategy search

    MarginCriteria margins;
    SelectionCriteria selection;

    bool is_index() const { return ticker_kind == TickerKind::Index; }
    bool is_stock() const { return ticker_kind == TickerKind::Stock; }
    int option_count() const { return static_cast<int>(options.size()); }
    ValuationBasis valuation_basis() const {
        return {pricing_date, stock_price, annual_dividend, volatility, interest_rate};
    }
};

}  // namespace zqr::analysis
