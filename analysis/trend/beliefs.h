#pragma once

// From the rules that fired on a day to the belief that prices will rise, stay or fall, by Bayes' rule.

#include <cstdint>
#include <span>
#include <vector>

namespace zqr::analysis {

// A rule's evidence in whole percents: 4720 speaks with 47 for up, 20 for down and the other 33 for neither.
using TrendRuleCode = std::int16_t;
inline constexpr TrendRuleCode kNotFired = 0;

// A code for each place of a rule set.
using RuleResults = std::vector<TrendRuleCode>;

// Also the weights of one code. The three sum to 1.
struct TrendBeliefs {
    float up = 0.0F;
    float neutral = 0.0F;
    float down = 0.0F;
};

// No rule has fired yet.
RuleResults trd_init_rule_results(int places);

TrendRuleCode trd_encode_rule_code(int up_percent, int down_percent);
TrendBeliefs trd_decode_rule_code(TrendRuleCode code);

void trd_update_beliefs(const TrendBeliefs& weights, TrendBeliefs& beliefs);

TrendBeliefs trd_combine_rule_evidence(std::span<const TrendRuleCode> results);

}  // namespace zqr::analysis
