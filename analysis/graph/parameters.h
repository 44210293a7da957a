#pragma once

// The five market parameters that the user may change on the graph. The analysis keeps its own.

#include <array>
#include <string>

#include "analysis/position/situation.h"
#include "analysis/state.h"

namespace zqr::analysis {

enum class GraphParameter { Date, IndicatedValue, Volatility, Dividend, InterestRate };
inline constexpr int kGraphParameterCount = 5;

class GraphParameters {
public:
    // Starts with the analysis's values.
    explicit GraphParameters(const AnalysisState& state);

    const std::string& text(GraphParameter parameter) const { return entry(parameter).text; }

    // Both keep the parameter within its limits. A step is a day, or 1 in the parameter's own unit. The
    // indicated value is typed within whole numbers, and stepped within 0.7 and 1.3 times its start.
    void set(GraphParameter parameter, const std::string& text);
    void step(GraphParameter parameter, int steps);

    // The analysis's situation with these parameters in it.
    Situation situation() const;

private:
    struct Entry {
        std::string text;
        std::string min_text;
        std::string max_text;
    };

    const Entry& entry(GraphParameter parameter) const { return entries_[static_cast<int>(parameter)]; }
    Entry& entry(GraphParameter parameter) { return entries_[static_cast<int>(parameter)]; }

    // The date counts as its day number.
    double value(GraphParameter parameter) const;
    void set_value(GraphParameter parameter, double value);

    Situation analysed_;
    double start_indicated_value_ = 0.0;  // its steps stay within shares of this
    std::array<Entry, kGraphParameterCount> entries_;
};

}  // namespace zqr::analysis
