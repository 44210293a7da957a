/*
 * Lumps a lognormal price into evenly spaced points, each given the probability of the interval
 * around it. The builder tries the volatility as it is, then lowers it until the lowest point fits
 * or the volatility runs out.
 */
#include "analysis/position/price_distribution.h"

#include <algorithm>
#include <cmath>

#include "analysis/position/situation.h"
#include "optmodel/pricing_model.h"

namespace zqr::analysis {
namespace {

constexpr int kCentrePoint = kPricePoints / 2;
constexpr double kDeviationsCovered = 3.0;
constexpr double kStepShareOfRange = 0.1;
constexpr double kSmallestStep = 1.0;
constexpr double kLowestPoint = 1.0;
constexpr double kVolatilityDecrement = 0.01;

// Even with one day to run no distribution fits above this, so the retries need not start higher.
constexpr double kHighestRetryVolatility = 10.0;

std::optional<PriceDistribution> distribution_with(double centre, double deviation) {
    const double low = centre * std::exp(-kDeviationsCovered * deviation);
    const double high = centre * std::exp(kDeviationsCovered * deviation);
    // A centre of 100 and a deviation of 0.2 span about 55 to 182; a tenth of that rounds to a
    // step of 13, so the points run from 35 to 165.
    const double step = std::max(std::round((high - low) * kStepShareOfRange), kSmallestStep);
    // The step is never under 1, so a centre below 6 fails here at every volatility.
    if (centre - kCentrePoint * step < kLowestPoint) return std::nullopt;

    PriceDistribution distribution;
    double below = 0.0;
    for (int i = 0; i < kPricePoints; ++i) {
        const double point = centre + (i - kCentrePoint) * step;
        const bool last = i == kPricePoints - 1;
        // A point's interval ends halfway to the next one. Starting from 0 and ending at exactly 1
        // puts the tails into the outer points and makes the differences sum to 1.
        const double up_to_edge = last ? 1.0 : pos_probability_below(point + step / 2, centre, deviation);
        distribution.points[i] = point;
        distribution.probabilities[i] = up_to_edge - below;
        below = up_to_edge;
    }
    return distribution;
}

}  // namespace

std::optional<PriceDistribution> pos_build_price_distribution(double centre, double volatility,
                                                              double years) {
    const double root_years = std::sqrt(years);
    std::optional<PriceDistribution> distribution = distribution_with(centre, root_years * volatility);
    // Capped only after the first attempt, so that a very high volatility does not cost a long run
    // of hopeless retries.
    volatility = std::min(volatility, kHighestRetryVolatility);
    while (!distribution) {
        volatility -= kVolatilityDecrement;
        if (volatility <= kLowestVolatility) return std::nullopt;
        distribution = distribution_with(centre, root_years * volatility);
    }
    return distribution;
}

double pos_probability_below(double price, double centre, double deviation) {
    // With no time to move, the price ends at the centre.
    if (deviation <= 0.0) return price > centre ? 1.0 : 0.0;
    // The centre is the median: a price equal to it gives log 1 = 0, hence one half. Both prices
    // must be above 0.
    return mdl_normal_cdf(std::log(price / centre) / deviation);
}

}  // namespace zqr::analysis
