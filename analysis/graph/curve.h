#pragma once

// The curves of the profit graph: how a figure of the position moves with one variable of the market.

#include <array>

#include "analysis/position/economics.h"
#include "analysis/position/situation.h"
#include "analysis/state.h"

namespace zqr::analysis {

enum class GraphAxis { AssetValue, Interest, Volatility, Dividend, Time };
enum class GraphQuantity { Profit, Yield, Value, Gamma, Theta, Delta };

struct GraphFormat {
    GraphAxis axis = GraphAxis::AssetValue;
    GraphQuantity quantity = GraphQuantity::Profit;
};

inline constexpr int kCurvePoints = 21;

// The horizontal variable at each point: a price, a percentage, an amount, or days from the pricing date.
using AxisSteps = std::array<double, kCurvePoints>;
using CurveValues = std::array<float, kCurvePoints>;

// Evaluates a position once over its price distribution, and from there at the steps of a variable.
class CurveSource {
public:
    CurveSource(PositionLegTable position, PositionKind kind, Situation situation);

    const Economics& expected() const { return expected_; }

    // Asset values are the points of the distribution and those halfway between them.
    AxisSteps steps(GraphAxis axis) const;

    CurveValues pgr_compute_curve(GraphFormat format, const AxisSteps& steps) const;

private:
    double quantity_in(const Situation& situation, GraphFormat format) const;

    PositionLegTable position_;
    Situation situation_;
    PriceOutcomeTables tables_;
    Economics expected_;
};

struct Greeks {
    double delta = 0.0;
    double gamma = 0.0;
    double theta = 0.0;
};

// Plain sums over the options still running on the analysis date, at the indicated value. Each leg counts as
// one option, whatever its side and size.
Greeks pgr_position_greeks(const PositionLegTable& position, const Situation& situation);

}  // namespace zqr::analysis
