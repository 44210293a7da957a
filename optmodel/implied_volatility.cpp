/*
 * Searches for the volatility that makes a Black-Scholes value equal to a given price. The inputs
 * are first scaled by the discounted strike, so the formulas after that need neither strike nor
 * rate. Newton steps come first, being quick when the start is near; if they fail to settle, or a
 * put's leave the permitted range, a golden-section search looks for the smallest error between 0
 * and 200 percent. Results leave as whole percents, with 0 for no answer.
 */
#include "optmodel/implied_volatility.h"

#include <algorithm>
#include <cmath>

#include "lib/numbers/saturate.h"

namespace zqr {
namespace {

// Of a volatility, and of a value in units of the discounted strike.
constexpr double kTolerance = 0.001;

constexpr int kMaxNewtonSteps = 5;
constexpr double kMinSlope = 0.0000001;
constexpr double kRunawayStep = 100.0;
// Newton results above this are turned into 0, so an answer over 100 percent can only come from
// the golden-section search.
constexpr int kMaxNewtonPercent = 100;

constexpr double kMaxVolatility = 2.0;
// The two add up to 1, and 0.618 squared is about 0.382. That is why a probe kept from one pass
// sits at the right place in the next, smaller interval.
constexpr double kShortSection = 0.382, kLongSection = 0.618;
// Between 0 and 2 the probes start 0.472 apart, and about thirteen cuts bring them within the
// tolerance. The rest leaves room for the final check and for starting over in a smaller interval.
constexpr int kMaxGoldenPasses = 26;

int whole_percent(double volatility) {
    // The half makes the cut to a whole number round: 0.247 gives 25.2 and so 25.
    return saturate<int>(100 * volatility + 0.5);
}

ScaledOption scale_option(const ModelInputs& inputs, double stock, double price) {
    // With a strike of 50, a rate of 0.05 and one year this is 47.62, and a stock at 50 becomes
    // 1.05. Stock and strike must be above 0 for the division and the logarithm.
    const double discounted_strike = inputs.strike * mdl_discount_factor(1 + inputs.rate, inputs.years);
    const double scaled_stock = stock / discounted_strike;
    return {.log_stock = std::log(scaled_stock),
            .stock = scaled_stock,
            .root_years = std::sqrt(inputs.years),
            .price = price / discounted_strike};
}

// The arguments of the normal distribution in the formula of Black and Scholes, with their derivatives
// by the volatility.
struct Arguments {
    double d1 = 0.0;
    double d2 = 0.0;
    double d1_slope = 0.0;
    double d2_slope = 0.0;
};

Arguments arguments_at(double volatility, const ScaledOption& option) {
    const double deviation = volatility * option.root_years;
    // The test avoids a division by zero, which a starting volatility of 0 would cause. The
    // golden-section probes lie above 0 and do not need it.
    const double middle = volatility == 0 ? 0.0 : option.log_stock / deviation;
    const double middle_slope = volatility == 0 ? 0.0 : -middle / volatility;
    return {.d1 = middle + deviation * 0.5,
            .d2 = middle - deviation * 0.5,
            .d1_slope = middle_slope + option.root_years * 0.5,
            .d2_slope = middle_slope - option.root_years * 0.5};
}

double excess_over_price(OptionType type, const Arguments& at, const ScaledOption& option) {
    const double value = type == OptionType::Call
                             ? option.stock * mdl_normal_cdf(at.d1) - mdl_normal_cdf(at.d2)
                             : mdl_normal_cdf(-at.d2) - option.stock * mdl_normal_cdf(-at.d1);
    return value - option.price;
}

// Where the value hardly depends on the volatility, the step stays where it is.
double newton_step(OptionType type, double volatility, const ScaledOption& option) {
    const Arguments at = arguments_at(volatility, option);
    const double slope =
        option.stock * mdl_normal_density(at.d1) * at.d1_slope - mdl_normal_density(at.d2) * at.d2_slope;
    // An unchanged volatility also ends the caller's loop, since a change of 0 is below its
    // tolerance.
    return slope > kMinSlope ? volatility - excess_over_price(type, at, option) / slope : volatility;
}

int implied_volatility(OptionType type, double volatility, const ScaledOption& option) {
    const bool is_put = type == OptionType::Put;
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        const double previous = volatility;
        volatility = newton_step(type, previous, option);
        // A put that strays outside 0 to 2 goes to the golden-section search at once, while a call
        // that falls below 0 ends just below with 0.
        if (is_put && (volatility > kMaxVolatility || volatility < 0)) break;

        const double change = mdl_abs_difference(volatility, previous);
        // Three cases end the steps: the volatility has settled, it has jumped too far, or it is
        // negative. The range check that follows turns the last two into 0 unless they round into
        // the range.
        if (change < kTolerance || change > kRunawayStep || volatility < 0) {
            const int percent = whole_percent(volatility);
            return percent < 0 || percent > kMaxNewtonPercent ? 0 : percent;
        }
    }
    return mdl_golden_section_vol(is_put ? mdl_put_value_error : mdl_call_value_error, option);
}

// An interval of volatilities that closes in on the least error, with a probe at each golden section.
class GoldenSearch {
public:
    GoldenSearch(ValueError objective, const ScaledOption& option) : objective_(objective), option_(option) {
        start(0, kMaxVolatility);
    }

    double middle() const { return (lower_.volatility + upper_.volatility) * 0.5; }

    // False when the search has arrived.
    bool narrow() {
        if (mdl_abs_difference(lower_.volatility, upper_.volatility) <= kTolerance) {
            const double worse = std::max(lower_.error, upper_.error);
            // Probes that lie close together are not enough: the error at their middle must also
            // be close to the worse of theirs. If it is not, the search starts afresh between the
            // two.
            if (mdl_abs_difference(worse, objective_(middle(), option_)) <= kTolerance) return false;
            start(lower_.volatility, upper_.volatility);
        } else if (upper_.error < lower_.error) {
            // The bound moves first, then the kept probe, and the new probe last, as it is placed
            // by the moved bound. From 0 to 2 the probes are 0.764 and 1.236; if the upper is
            // better, the interval becomes 0.764 to 2, 1.236 serves as the lower probe, and only
            // 1.528 is computed.
            low_ = lower_.volatility;
            lower_ = upper_;
            upper_ = probe(kLongSection, kShortSection);
        } else {
            high_ = upper_.volatility;
            upper_ = lower_;
            lower_ = probe(kShortSection, kLongSection);
        }
        return true;
    }

private:
    struct Probe {
        double volatility = 0.0;
        double error = 0.0;
    };

    Probe probe(double high_weight, double low_weight) const {
        const double volatility = high_weight * high_ + low_weight * low_;
        return {volatility, objective_(volatility, option_)};
    }

    void start(double low, double high) {
        low_ = low;
        high_ = high;
        lower_ = probe(kShortSection, kLongSection);
        upper_ = probe(kLongSection, kShortSection);
    }

    ValueError objective_;
    ScaledOption option_;
    double low_ = 0.0;
    double high_ = 0.0;
    Probe lower_;
    Probe upper_;
};

}  // namespace

int mdl_implied_vol_call(const ModelInputs& inputs, double price) {
    double stock = inputs.stock;
    if (inputs.dividend > 0) {
        // The dividend counts as an amount per year: 2 over half a year at a rate of 0.05 takes 1
        // x 0.976 off the stock.
        stock -= inputs.dividend * inputs.years * mdl_discount_factor(1 + inputs.rate, inputs.years);
        if (stock < kMinStockPrice) return 0;
    }
    return implied_volatility(OptionType::Call, inputs.volatility, scale_option(inputs, stock, price));
}

int mdl_implied_vol_put(const ModelInputs& inputs, double price) {
    return implied_volatility(OptionType::Put, inputs.volatility, scale_option(inputs, inputs.stock, price));
}

double mdl_discount_factor(double base, double years) {
    return std::exp(std::log(base) * -years);
}

double mdl_call_value_error(double volatility, const ScaledOption& option) {
    // The absolute value turns the crossing of the price into a minimum, which is what the
    // golden-section search can find.
    return std::abs(excess_over_price(OptionType::Call, arguments_at(volatility, option), option));
}

double mdl_put_value_error(double volatility, const ScaledOption& option) {
    return std::abs(excess_over_price(OptionType::Put, arguments_at(volatility, option), option));
}

int mdl_golden_section_vol(ValueError objective, const ScaledOption& option) {
    GoldenSearch search(objective, option);
    for (int pass = 0; pass < kMaxGoldenPasses; ++pass) {
        if (!search.narrow()) break;
    }
    return whole_percent(search.middle());
}

}  // namespace zqr
