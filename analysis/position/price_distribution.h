#pragma once

// Where the price may stand in the future: a lognormal distribution, lumped into eleven points.

#include <array>
#include <optional>

namespace zqr::analysis {

inline constexpr int kPricePoints = 11;
using PointTable = std::array<double, kPricePoints>;

struct PriceDistribution {
    PointTable points{};         // equal steps of whole units, with the centre in the middle
    PointTable probabilities{};  // the outer two take in the tails, so that they add up to 1
};

// The points span about three standard deviations on either side. When the lowest would lie below 1, the
// volatility is lowered a percent at a time until it does not. Nothing when that does not help.
std::optional<PriceDistribution> pos_build_price_distribution(double centre, double volatility, double years);

// The probability of ending below a price; the deviation is the volatility times the root of the years.
double pos_probability_below(double price, double centre, double deviation);

}  // namespace zqr::analysis
