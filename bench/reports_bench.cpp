// How the cost of rebuilding the report indexes grows from tables of 10,000 rows to tables of 100,000.
// The counter "ratio" should stay below 15.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "reports/report_tables.h"
#include "tests/support/report_fixture.h"
#include "tests/support/sandbox.h"

namespace zqr::test {
namespace {

constexpr int kSmall = 10'000, kLarge = 100'000;
constexpr int kRuns = 10;

// The fastest of some runs, which is the one that the rest of the machine disturbed least.
double rebuild_seconds(benchmark::State& state, int rows) {
    write_report_tables(scattered_detail_rows(rows));
    auto fastest = std::chrono::duration<double>::max();
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        if (!reports::rpt_rebuild_indexes()) state.SkipWithError("the rebuild failed");
        fastest = std::min<std::chrono::duration<double>>(fastest, std::chrono::steady_clock::now() - start);
    }
    return fastest.count();
}

void report_index_growth(benchmark::State& state) {
    const Sandbox sandbox;
    for ([[maybe_unused]] auto iteration : state) {
        const double small = rebuild_seconds(state, kSmall);
        const double large = rebuild_seconds(state, kLarge);
        state.counters["large_seconds"] = large;
        state.counters["ratio"] = large / small;
    }
}

BENCHMARK(report_index_growth)->Iterations(1);

}  // namespace
}  // namespace zqr::test
