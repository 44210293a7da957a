/*
 * Checks the geometry of the graph without drawing anything: the choice of a vertical scale, its
 * labels and zero line, the whole numbers along the price axis, and the line segments of a curve.
 * The scale is made from the values first, and the segments are then laid out from values, scale
 * and plot together. Coordinates are pixels with y growing downward, so the high end of the scale
 * lies at the smaller y.
 */
#include "analysis/graph/scale.h"

#include <gmock/gmock.h>

#include <limits>

namespace zqr::test {
namespace {

using namespace analysis;

constexpr Box kPlot{70, 126, 470, 306};

// The last point alone differs, so the two arguments are the extremes of the curve.
CurveValues level(float value, float last) {
    CurveValues values;
    values.fill(value);
    values.back() = last;
    return values;
}

TEST(GraphScale, RoundsOutwardToEvenUnits) {
    struct Case {
        float least, most;
        int low, high;
        std::optional<int> zero_y;
        std::string_view second_label, last_label;
    };
    // In the first row the unit is 100, so -1234 and 5678 go out to -1400 and 5800. Zero lies 5800
    // / 7200 * 180 = 145 rows below 126, at 271, and the second label is 5800 - 7200 / 10 = 5080.
    for (const Case& c : {Case{-1234, 5678, -1400, 5800, 271, "5080", "-1400"},
                          Case{0, 0, -2, 2, std::nullopt, "1.6", "-2.0"},
                          Case{2.5, 11.2F, 0, 14, std::nullopt, "12.6", "0.0"},
                          Case{-950, -420, -960, -400, std::nullopt, "-456", "-960"},
                          Case{-1e12F, 1e30F, -1200000000, 1200000000, 216, "960M", "-1200M"},
                          Case{-50000, 2100000, -200000, 2200000, 291, "1960k", "-200k"},
                          Case{-98500, 500, -100000, 2000, 129, "-8.2k", "-100k"},
                          Case{-50000, 210000, -60000, 220000, 267, "192k", "-60k"}}) {
        const VerticalScale scale = pgr_scale_vertical(level(c.least, c.most));
        EXPECT_EQ(scale.low, c.low);
        EXPECT_EQ(scale.high, c.high);
        EXPECT_EQ(scale.zero_line_y(kPlot), c.zero_y);
        EXPECT_EQ(scale.label(1), c.second_label);
        EXPECT_EQ(scale.label(kScaleDivisions), c.last_label);
    }
}

TEST(GraphScale, AWholeNumberStandsWhereTheAxisHasIt) {
    struct Case {
        AxisSteps steps;
        int number, x;
    };
    // Step 1 stands at x 20, and the label moves back to where its whole number belongs: 612 is
    // 0.75 of a step of 2 before 612.75, so x is 20 - 7.5, rounded to 13.
    for (const Case& c : {Case{{10, 11}, 11, 20}, Case{{58, 58.5}, 58, 0}, Case{{610.75, 612.75}, 612, 13}}) {
        EXPECT_EQ(pgr_step_label(c.steps, 1).number, c.number);
        EXPECT_EQ(pgr_step_label(c.steps, 1).x, c.x);
    }
}

TEST(GraphScale, ACurveIsCutAtTheTopAndFlatAtTheBottom) {
    // One unit is one row here. The rise from 89 to 269 passes 180 after 91 / 180 of its 20
    // pixels, so it is cut at x 80. The fall from 500 is not cut but starts from the top at its
    // own x, and -50 is held at the bottom row.
    const auto segments = pgr_curve_segments({89, 269, 500, 89, -50}, {.high = 180, .low = 0}, kPlot);
    const auto ends = [&](int i) {
        return std::array{segments[i].from.x, segments[i].from.y, segments[i].to.x, segments[i].to.y};
    };
    EXPECT_THAT(ends(0), testing::ElementsAre(70, 216, 80, 126));
    EXPECT_THAT(ends(1), testing::ElementsAre(90, 126, 90, 126));
    EXPECT_THAT(ends(2), testing::ElementsAre(110, 126, 130, 216));
    EXPECT_THAT(ends(3), testing::ElementsAre(130, 216, 150, 306));
}

TEST(GraphScale, NoValueLeadsOutOfThePlot) {
    using Limits = std::numeric_limits<float>;
    const CurveValues wild{-1e12F, Limits::infinity(), 0, Limits::quiet_NaN(), Limits::lowest(), 3e9F, 1};
    // The second scale comes from a curve of zeros and spans just -2 to 2, so values such as 3e9
    // lie far outside it.
    for (const VerticalScale& scale : {pgr_scale_vertical(wild), pgr_scale_vertical({})}) {
        for (const auto& [from, to] : pgr_curve_segments(wild, scale, kPlot)) {
            EXPECT_TRUE(kPlot.contains(from) && kPlot.contains(to));
        }
    }
}

}  // namespace
}  // namespace zqr::test
