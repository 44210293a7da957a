// "Evaluate all active strategies" on a full option table, against the time of the model calls it makes.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "analysis/search/search.h"
#include "lib/calendar/date_text.h"
#include "optmodel/pricing_model.h"
#include "tests/support/market_fixture.h"
#include "tests/support/sandbox.h"

namespace zqr::test {

// The linker sends every call of mdl_option_value() through the second, which reaches it by the first.
ModelResult unobserved_model(const ModelInputs&) asm("__real_" ZQR_MODEL_SYMBOL);
// The assembler name has to be given in a declaration, since a function definition cannot carry
// one. The definition at the end then takes it from here.
ModelResult observed_model(const ModelInputs&) asm("__wrap_" ZQR_MODEL_SYMBOL);

namespace {

using namespace analysis;
using Clock = std::chrono::steady_clock;

// Points at the list that observed_model() appends to, and is null except during the one recording
// search. It does not own the list.
std::vector<ModelInputs>* model_calls = nullptr;

// Five months of calls and puts on a stock at 100, quoted a sixteenth around their values.
void list_full_table(AnalysisState& state) {
    const Situation situation = pos_situation(state);
    for (const int month : {4, 5, 6, 7, 9}) {
        const double years = opt_years_to_expiry(month, state.pricing_date).years;
        for (const OptionType type : {OptionType::Call, OptionType::Put}) {
            // The strikes run from 70 to 130 in steps of 2.5, so five months of two types give at
            // most 250 options, fewer if the table's limit comes first.
            for (int step = 0; step < 25 && state.option_count() < kMaxListedOptions; ++step) {
                OptionPriceEntry option = quote("XYZ", month, type, 70 + 2.5 * step);
                const double value = mdl_option_value(situation.model_inputs(option.key, 100, years)).value;
                // The bid is the value rounded down to a sixteenth and the ask lies an eighth
                // above it. A value of 3.30 gives 52.8 sixteenths, so a bid of 3.25 and an ask of
                // 3.375.
                option.bid = static_cast<float>(std::floor(value * 16) / 16);
                option.ask = option.bid + 0.125F;
                state.options.push_back({option});
            }
        }
    }
}

AnalysisState full_market(double dividend) {
    AnalysisState state{.ticker = "XYZ",
                        .ticker_kind = TickerKind::Stock,
                        .pricing_date = kMarketDate,
                        .analysis_date = opt_years_to_expiry(4, kMarketDate).day,
                        .commission_code = "FLAT",
                        .account_capital = 50000.0F,
                        .capital = 50000.0,
                        .stock_price = 100.0,
                        .interest_rate = 6.0,
                        .annual_dividend = dividend,
                        .indicated_value = 103.0,
                        .margins = {.credit_rate = 0.05F,
                                    .option_initial_margin = 0.2F,
                                    .option_maintenance_margin = 0.1F,
                                    .long_stock_initial = 0.5F,
                                    .long_stock_maintenance = 0.25F},
                        .selection = {.screening_off = true}};
    // Filled in after the state is built because the date's text comes from the state's own
    // analysis date. The other two texts are plain numbers, and the interest rate's repeats the
    // 6.0 above.
    state.texts = {
        .volatility = "30", .interest_rate = "6", .analysis_date = day_format_text(state.analysis_date)};
    add_commission(state.commission_code, 20.0, 1.5);
    list_full_table(state);
    return state;
}

// The argument is the dividend: without one the calls, and so the model's share of the time, are cheapest.
void search_all_strategies(benchmark::State& run) {
    const Sandbox sandbox;
    const AnalysisState state = full_market(static_cast<double>(run.range(0)));
    std::vector<StrategyNumber> strategies;
    // Strategy numbers start at 1, so the count itself is the last number.
    for (int n = 1; n <= strat_strategy_count(state); ++n) {
        strategies.push_back(static_cast<StrategyNumber>(n));
    }

    // One search outside the timing records the inputs of its model calls. The pointer must be
    // null again before the timed loop: otherwise the searches would pay for the recording, and
    // the replay would append to the very list it is walking through.
    std::vector<ModelInputs> calls;
    model_calls = &calls;
    strat_find_strategies(state, strategies);
    model_calls = nullptr;

    std::chrono::duration<double> searching{};
    std::chrono::duration<double> pricing{};
    for ([[maybe_unused]] const auto pass : run) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(strat_find_strategies(state, strategies));
        const Clock::time_point searched = Clock::now();
        // Replays the recorded inputs through the same wrapper that the search used, so both times
        // include its test for null.
        for (const ModelInputs& inputs : calls) benchmark::DoNotOptimize(mdl_option_value(inputs));
        searching += searched - start;
        pricing += Clock::now() - searched;
        // The framework is given the search's time alone. The replay counts towards the ratio but
        // not towards the reported time.
        run.SetIterationTime(std::chrono::duration<double>(searched - start).count());
    }
    run.counters["model_calls"] = static_cast<double>(calls.size());
    // A ratio of 1 would mean that the search costs no more than its model calls. At 1.5 the rest
    // of the work takes half as long as the calls do.
    run.counters["ratio"] = searching / pricing;
}
BENCHMARK(search_all_strategies)->Arg(0)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// Stands outside the unnamed namespace because the linker has to find it by its symbol.
ModelResult observed_model(const ModelInputs& inputs) {
    if (model_calls != nullptr) model_calls->push_back(inputs);
    return unobserved_model(inputs);
}

}  // namespace zqr::test
