#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "lib/memory/counted_heap.h"
#include "optmodel/pricing_model.h"

namespace zqr::test {
namespace {

// Calls and puts around the money, on a stock with a dividend.
std::vector<ModelInputs> option_mix() {
    std::vector<ModelInputs> options;
    for (const OptionType type : {OptionType::Call, OptionType::Put}) {
        for (int strike = 40; strike <= 65; strike += 5) {
            for (const double years : {0.05, 0.15, 0.3, 0.6}) {
                for (const double volatility : {0.15, 0.3, 0.6}) {
                    options.push_back(
                        {type, static_cast<double>(strike), years, 52.0, 1.6, volatility, 0.043});
                }
            }
        }
    }
    return options;
}

template <typename Work>
double seconds_for(const std::vector<ModelInputs>& options, Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (const ModelInputs& option : options) benchmark::DoNotOptimize(work(option));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One valuation should allocate nothing and cost at most 160 calls of std::exp.
void option_valuation(benchmark::State& state) {
    const std::vector<ModelInputs> options = option_mix();
    const auto plain_exp = [](const ModelInputs& option) { return std::exp(-option.years); };
    // The fastest pass of each, so that other work on the machine does not count.
    double model_seconds = HUGE_VAL;
    double exp_seconds = HUGE_VAL;
    const auto allocations_before = mem_counts().allocations;
    for ([[maybe_unused]] const auto pass : state) {
        model_seconds = std::min(model_seconds, seconds_for(options, mdl_option_value));
        exp_seconds = std::min(exp_seconds, seconds_for(options, plain_exp));
    }
    const auto allocations = mem_counts().allocations - allocations_before;
    state.counters["allocations"] = allocations;
    state.counters["exp_calls"] = model_seconds / exp_seconds;
}
BENCHMARK(option_valuation);

}  // namespace
}  // namespace zqr::test
