#include "optmodel/pricing_model.h"

#include <cmath>
#include <optional>

#include "lib/numbers/percent.h"
#include "optmodel/expiration.h"

namespace zqr {
namespace {

constexpr double kMinYears = 0.0027;
constexpr double kMinValue = 0.01;
constexpr double kMinEuropeanCall = 0.0001;

constexpr double kDeltaRounding = 0.5;

// Of the critical price's equation, as a share of the strike.
constexpr double kNewtonTolerance = 0.00001;

// Far more than convergence takes. Single precision can keep a call's residual from ever getting there.
constexpr int kMaxNewtonSteps = 50;

// The normal distribution at a point. Its two functions share one exponential.
class NormalAt {
public:
    explicit NormalAt(double x) : x_(x), bell_(std::exp(-(x * x * 0.5))) {}

    double density() const { return bell_ * kDensityScale; }

    double cdf() const {
        const double distance = std::abs(x_);
        if (!(distance > 0)) return 0.5;
        const double t = 1 / (kStretch * distance + 1);
        const double polynomial = t * (kB1 + t * (kB2 + t * (kB3 + t * (kB4 + t * kB5))));
        const double upper_half = 1 - bell_ * polynomial * kTailScale;
        return x_ > 0 ? upper_half : 1 - upper_half;
    }

private:
    // Both stand for 1 / sqrt(2 pi). Every figure of the suite depends on their digits.
    static constexpr double kDensityScale = 0.3989421, kTailScale = 0.398942;
    static constexpr double kStretch = 0.2316419;
    static constexpr double kB1 = 0.31938153, kB2 = -0.356563782, kB3 = 1.781477937, kB4 = -1.821255978,
                            kB5 = 1.330274429;

    double x_;
    double bell_;
};

// The terms of the formulas that stay the same while the critical price is sought.
struct Terms : ModelInputs {
    Terms(const ModelInputs& inputs, OptionType valued_type)
        : ModelInputs(inputs),
          sign(valued_type == OptionType::Call ? 1.0 : -1.0),
          carry(rate - dividend / stock),
          yield_discount(std::exp((carry - rate) * years)),
          rate_discount(std::exp(-rate * years)),
          root_years(std::sqrt(years)),
          deviation(volatility * root_years),
          per_strike(1 / strike),
          per_deviation(1 / deviation) {}

    double sign;            // a put's formulas are a call's with this factor at -1
    double carry;           // b, the interest rate less the dividend yield
    double yield_discount;  // exp((b - r) T)
    double rate_discount;   // exp(-r T)
    double root_years;
    double deviation;  // of the stock's logarithm at expiry

    // Each of Newton's steps waits for the one before, and dividing would add to that wait.
    double per_strike;
    double per_deviation;
};

// The weights of Black and Scholes at a price of the stock. For a put, d1 and d2 are negated.
struct Weights {
    double stock = 0.0;    // exp((b - r) T) N(d1): the size of the European delta
    double strike = 0.0;   // exp(-r T) N(d2)
    double density = 0.0;  // exp((b - r) T) n(d1)
};

Weights weights_at(const Terms& terms, double stock, double variance) {
    const double drift = (terms.carry + variance * 0.5) * terms.years;
    const double d1 = (std::log(stock * terms.per_strike) + drift) * terms.per_deviation;
    const NormalAt first(terms.sign * d1);
    const NormalAt second(terms.sign * (d1 - terms.deviation));
    return {.stock = terms.yield_discount * first.cdf(),
            .strike = terms.rate_discount * second.cdf(),
            .density = terms.yield_discount * first.density()};
}

// Without volatility the option ends in the money for certain or not at all.
Weights certain_weights(const Terms& terms) {
    const double forward_gain = terms.stock * terms.yield_discount - terms.strike * terms.rate_discount;
    if (terms.sign * forward_gain <= 0) return {};
    return {.stock = terms.yield_discount, .strike = terms.rate_discount};
}

// As a ModelResult, but with delta and gamma as plain fractions.
struct Figures {
    double value = 0.0;
    double delta = 0.0;
    double gamma = 0.0;
    double theta = 0.0;
};

Figures european_figures(const Terms& terms) {
    const bool is_certain = !(terms.deviation > 0);
    const Weights weights = is_certain ? certain_weights(terms)
                                       : weights_at(terms, terms.stock, terms.volatility * terms.volatility);
    Figures figures;
    figures.value = terms.sign * (terms.stock * weights.stock - terms.strike * weights.strike);
    if (terms.sign > 0 && figures.value < kMinEuropeanCall) figures.value = 0;
    figures.delta = terms.sign * weights.stock;
    figures.gamma = is_certain ? 0.0 : weights.density / (terms.deviation * terms.stock);

    const double decay = terms.volatility * weights.density / (2 * terms.root_years);
    figures.theta =
        (terms.rate * figures.value - terms.stock * (terms.carry * figures.delta + decay)) / kDaysPerYear;
    return figures;
}

// The premium's intermediate results are held as Real: float for a call, double for a put.
template <typename Real>
double held_as(double value) {
    return static_cast<Real>(value);
}

// Where early exercise begins to pay, and how the premium for it falls away from there.
struct ExerciseBoundary {
    double exponent = 0.0;        // q2 for a call, q1 for a put
    double critical_price = 0.0;  // S*
    double premium = 0.0;         // at the critical price: A2 or A1
};

template <typename Real>
double premium_exponent(const Terms& terms, double variance) {
    const double scale = 2.0 / variance;
    const double m = held_as<Real>(scale * terms.rate);
    const double k = 1 - terms.rate_discount;
    // As the rate goes to 0, r / (1 - exp(-r T)) goes to 1 / T.
    const double m_over_k = held_as<Real>(k != 0 ? m / k : scale / terms.years);
    const double n_less_one = held_as<Real>(held_as<Real>(scale * terms.carry) - 1);
    const double root = std::sqrt(n_less_one * n_less_one + 4 * m_over_k);
    return held_as<Real>((terms.sign * root - n_less_one) * 0.5);
}

// By Newton's method from the strike. Nothing when the steps leave the prices that a stock can have.
template <typename Real>
std::optional<ExerciseBoundary> find_boundary(const Terms& terms) {
    const double variance = held_as<Real>(terms.volatility * terms.volatility);
    const double exponent = premium_exponent<Real>(terms, variance);
    const double per_exponent = 1 / exponent;
    double price = held_as<Real>(terms.strike);
    for (int step = 1; std::isfinite(price) && price > 0; ++step) {
        const Weights weights = weights_at(terms, price, variance);
        const double premium_share = (1 - weights.stock) * per_exponent;
        const double unexercised = held_as<Real>(
            terms.sign * (price * (weights.stock + premium_share) - terms.strike * weights.strike));
        const double residual = held_as<Real>(terms.sign * (price - terms.strike) - unexercised);
        if (mdl_abs_difference(residual * terms.per_strike, 0) < kNewtonTolerance || step > kMaxNewtonSteps) {
            return ExerciseBoundary{.exponent = exponent,
                                    .critical_price = price,
                                    .premium = held_as<Real>(terms.sign * price * premium_share)};
        }
        const double slope =
            held_as<Real>(terms.sign * weights.stock * (1 - per_exponent) +
                          (terms.sign - weights.density * terms.per_deviation) * per_exponent);
        price =
            held_as<Real>((terms.sign * terms.strike + unexercised - slope * price) / (terms.sign - slope));
    }
    return std::nullopt;
}

template <typename Real>
Figures with_premium(const Figures& european, double stock, const ExerciseBoundary& boundary) {
    const double exponent = boundary.exponent;
    const double exponent_less_one = held_as<Real>(exponent - 1);
    const double critical = boundary.critical_price;
    const double ratio = held_as<Real>(stock / critical);
    const double premium = boundary.premium * std::pow(ratio, exponent);
    const double premium_delta = premium * exponent / (ratio * critical);
    return {.value = held_as<Real>(european.value + premium),
            .delta = european.delta + premium_delta,
            .gamma = european.gamma + premium_delta * exponent_less_one / (ratio * critical),
            .theta = european.theta};
}

template <typename Real>
Figures american_figures(const Terms& terms) {
    const Figures european = european_figures(terms);
    const Figures exercised{.value = held_as<Real>(terms.sign * (terms.stock - terms.strike)),
                            .delta = terms.sign,
                            .theta = european.theta};
    const auto boundary = terms.deviation > 0 ? find_boundary<Real>(terms) : std::nullopt;
    if (!boundary) return exercised.value > european.value ? exercised : european;
    if (terms.sign * (terms.stock - boundary->critical_price) >= 0) return exercised;
    return with_premium<Real>(european, terms.stock, *boundary);
}

bool is_priced(const ModelInputs& inputs) {
    return inputs.stock >= kMinStockPrice && inputs.years >= kMinYears;
}

ModelResult to_result(const Figures& figures) {
    if (!std::isfinite(figures.value + figures.delta + figures.gamma + figures.theta)) return {};
    return {.value = figures.value < kMinValue ? 0.0 : figures.value,
            .delta = figures.delta * kHundredPercent + kDeltaRounding,
            .gamma = figures.gamma * kHundredPercent,
            .theta = figures.theta};
}

}  // namespace

ModelResult mdl_option_value(const ModelInputs& inputs) {
    return inputs.type == OptionType::Call ? mdl_american_call(inputs) : mdl_american_put(inputs);
}

ModelResult mdl_american_call(const ModelInputs& inputs) {
    if (!is_priced(inputs)) return {};
    const Terms terms(inputs, OptionType::Call);
    // Only a dividend makes it pay to exercise a call early.
    return to_result(terms.carry < terms.rate ? american_figures<float>(terms) : european_figures(terms));
}

ModelResult mdl_american_put(const ModelInputs& inputs) {
    if (!is_priced(inputs)) return {};
    const Terms terms(inputs, OptionType::Put);
    // Only interest on the strike makes it pay to exercise a put early.
    return to_result(terms.rate > 0 ? american_figures<double>(terms) : european_figures(terms));
}

double mdl_exact_delta(const ModelResult& result) {
    // An option that the model does not price has no figures at all, and no half either.
    const bool priced = result.value != 0 || result.delta != 0 || result.gamma != 0 || result.theta != 0;
    return priced ? result.delta - kDeltaRounding : 0.0;
}

double mdl_normal_cdf(double x) {
    return NormalAt(x).cdf();
}

double mdl_normal_density(double x) {
    return NormalAt(x).density();
}

}  // namespace zqr
