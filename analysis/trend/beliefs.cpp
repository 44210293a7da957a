#include "analysis/trend/beliefs.h"

#include <algorithm>

#include "lib/numbers/saturate.h"

namespace zqr::analysis {
namespace {

constexpr int kWhole = 100;
constexpr TrendBeliefs kWithoutEvidence{.up = 0.33F, .neutral = 0.34F, .down = 0.33F};

int up_percent_of(TrendRuleCode code) {
    return code / kWhole;
}

int down_percent_of(TrendRuleCode code) {
    return code % kWhole;
}

int strength(TrendRuleCode code) {
    return std::max(up_percent_of(code), down_percent_of(code));
}

float as_weight(int percent) {
    return static_cast<float>(percent) / kWhole;
}

}  // namespace

RuleResults trd_init_rule_results(int places) {
    return RuleResults(places, kNotFired);
}

TrendRuleCode trd_encode_rule_code(int up_percent, int down_percent) {
    return saturate<TrendRuleCode>(up_percent * kWhole + down_percent);
}

// The neutral weight comes from the whole percents, so that a code which leaves nothing over gives exactly 0.
TrendBeliefs trd_decode_rule_code(TrendRuleCode code) {
    const int up = up_percent_of(code);
    const int down = down_percent_of(code);
    return {.up = as_weight(up), .neutral = as_weight(kWhole - up - down), .down = as_weight(down)};
}

void trd_update_beliefs(const TrendBeliefs& weights, TrendBeliefs& beliefs) {
    const float total =
        beliefs.up * weights.up + beliefs.down * weights.down + beliefs.neutral * weights.neutral;
    beliefs.up = beliefs.up / total * weights.up;
    beliefs.neutral = beliefs.neutral / total * weights.neutral;
    beliefs.down = beliefs.down / total * weights.down;
}

// The order decides only the last bits: the weakest code first, and of equal ones the later place.
TrendBeliefs trd_combine_rule_evidence(std::span<const TrendRuleCode> results) {
    std::vector<TrendRuleCode> fired;
    for (const TrendRuleCode code : results) {
        if (code != kNotFired) {
            fired.insert(std::ranges::lower_bound(fired, strength(code), {}, strength), code);
        }
    }

    TrendBeliefs beliefs = kWithoutEvidence;
    for (const TrendRuleCode code : fired) trd_update_beliefs(trd_decode_rule_code(code), beliefs);
    return beliefs;
}

}  // namespace zqr::analysis
