/*
 * Computes the points of the profit graph's curves. A CurveSource evaluates its position over the
 * price distribution once, when it is built, and keeps the resulting tables. For a curve it copies
 * the situation, sets one variable to each step in turn and asks for the wanted figure: profit,
 * value and yield come from the kept tables, the Greeks from the option model leg by leg.
 */
#include "analysis/graph/curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/position/evaluate.h"
#include "analysis/position/leg.h"
#include "lib/numbers/percent.h"
#include "lib/numbers/saturate.h"

namespace zqr::analysis {
namespace {

struct EvenSteps {
    double first = 0.0;
    double step = 0.0;
};

// The last of the 21 points lies 20 steps on: interest runs from 5 to 15, volatility from 10 to
// 30, the dividend from 5 to 25 and time from 0 to 40 days.
constexpr EvenSteps kInterestSteps{5.0, 0.5};
constexpr EvenSteps kVolatilitySteps{10.0, 1.0};
constexpr EvenSteps kDividendSteps{5.0, 1.0};
constexpr EvenSteps kTimeSteps{0.0, 2.0};

// A position that has no distribution is drawn from about a quarter below the price to a quarter above.
EvenSteps prices_around(double price) {
    constexpr double kPointDistance = 0.05;
    constexpr int kPointsBelow = kPricePoints / 2;
    // At a price of 100 the points lie 5 apart and the steps are 2.5. At 8 the distance would
    // round to 0 and all points would coincide, hence the least distance of 1.
    const double distance = std::max(std::round(price * kPointDistance), 1.0);
    return {std::max(price - kPointsBelow * distance, 0.0), distance / 2};
}

EvenSteps prices_of(const PointTable& points) {
    // The first two points fix the step for the whole axis, so the points have to be evenly
    // spaced.
    return {points[0], (points[1] - points[0]) / 2};
}

AxisSteps spelled_out(EvenSteps even) {
    AxisSteps steps{};
    for (int i = 0; i < kCurvePoints; ++i) steps[i] = even.first + i * even.step;
    return steps;
}

// Interest and volatility arrive as percentages and are stored as fractions. Time counts from the
// pricing date, so step 0 is that date itself.
void set_variable(Situation& situation, GraphAxis axis, double x) {
    switch (axis) {
    case GraphAxis::AssetValue: situation.indicated_value = x; break;
    case GraphAxis::Interest: situation.rate = x * kOnePercent; break;
    case GraphAxis::Volatility: situation.volatility = x * kOnePercent; break;
    case GraphAxis::Dividend: situation.eval_dividend = x; break;
    case GraphAxis::Time: situation.analysis_date = day_add(situation.pricing_date, saturate<int>(x)); break;
    }
}

// A position that could not be valued is drawn with neither a profit nor a yield.
double yield_of(const Economics& economics) {
    return economics.status == EconomicsStatus::Complete ? economics.position_return : 0.0;
}

}  // namespace

// Members are initialised in the order of their declaration. The tables and the expected figures
// are built from the members, not from the parameters, which have been moved from by then; the
// declarations must keep this order.
CurveSource::CurveSource(PositionLegTable position, PositionKind kind, Situation situation)
    : position_(std::move(position)),
      situation_(std::move(situation)),
      tables_(pos_evaluate(position_, kind, situation_)),
      expected_(pos_eval_position(position_, tables_, situation_)) {}

AxisSteps CurveSource::steps(GraphAxis axis) const {
    switch (axis) {
    case GraphAxis::Interest: return spelled_out(kInterestSteps);
    case GraphAxis::Volatility: return spelled_out(kVolatilitySteps);
    case GraphAxis::Dividend: return spelled_out(kDividendSteps);
    case GraphAxis::Time: return spelled_out(kTimeSteps);
    case GraphAxis::AssetValue: break;
    }
    return spelled_out(expected_.has_figures() ? prices_of(expected_.points)
                                               : prices_around(situation_.indicated_value));
}

CurveValues CurveSource::pgr_compute_curve(GraphFormat format, const AxisSteps& steps) const {
    CurveValues values{};
    // One copy serves all steps, since each step overwrites the same single field and the others
    // keep their values.
    Situation varied = situation_;
    for (int i = 0; i < kCurvePoints; ++i) {
        set_variable(varied, format.axis, steps[i]);
        values[i] = static_cast<float>(quantity_in(varied, format));
    }
    return values;
}

double CurveSource::quantity_in(const Situation& situation, GraphFormat format) const {
    // Called only for the figures that need it, so the Greeks cost no evaluation of the position.
    const auto economics = [&] {
        const bool over_time = format.axis == GraphAxis::Time;
        return pos_eval_position(position_, tables_, situation,
                                 over_time ? Valuation::SinglePriceUntilExpiry : Valuation::SinglePrice);
    };
    switch (format.quantity) {
    case GraphQuantity::Yield: return yield_of(economics());
    case GraphQuantity::Value: return economics().value;
    case GraphQuantity::Gamma: return pgr_position_greeks(position_, situation).gamma;
    case GraphQuantity::Theta: return pgr_position_greeks(position_, situation).theta;
    case GraphQuantity::Delta: return pgr_position_greeks(position_, situation).delta;
    case GraphQuantity::Profit: break;
    }
    return economics().profit;
}

Greeks pgr_position_greeks(const PositionLegTable& position, const Situation& situation) {
    Greeks sums;
    for (const PositionLeg& leg : position.legs()) {
        if (is_stock(leg)) continue;
        const auto [last_day, years] = pos_leg_expiry(leg, situation);
        // An option still counts on its last day. On the time axis, one that ends 11 days after
        // the pricing date is in the sums at step 10 and out of them at step 12.
        if (last_day < situation.analysis_date) continue;
        const ModelResult model =
            mdl_option_value(situation.model_inputs(leg.series_code, situation.indicated_value, years));
        sums.delta += mdl_exact_delta(model);
        sums.gamma += model.gamma;
        sums.theta += model.theta;
    }
    return sums;
}

}  // namespace zqr::analysis
