/*
 * Measures how the time taken by pm_update_account grows from an account of 500 transactions to
 * one of 5,000. Each pass fills both accounts first and then times one update of each, so the
 * writing stays out of the measured seconds. The seconds are summed over ten passes and reported
 * as a single ratio.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "pfstore/transaction.h"
#include "portfolio/account_update.h"
#include "tests/support/market_fixture.h"

namespace zqr::test {
namespace {

// Each purchase is four weeks behind the market date.
bool fill_account(std::string_view code, int transactions) {
    constexpr DayNumber kBought = kMarketDate - 28;
    IndexedFile file = std::move(pm_open_account(code).value().transactions);
    TransactionRecord record{.date = kBought,
                             .kind = TransactionKind::Buy,
                             .issue = SecurityType::Stock,
                             .stop_type = StopType::Variable,
                             .ticker = "XYZ",
                             .quantity = 100,
                             .price = 40,
                             .units = 1,
                             .last_update = kBought};
    // The numbers start afresh on each call, so a later pass stores its records under the same
    // numbers as the pass before.
    for (int number = kFirstTransactionNumber; number < kFirstTransactionNumber + transactions; ++number) {
        record.number = saturate<std::int16_t>(number);
        if (!pm_store_transaction(file, {number}, record)) return false;
    }
    return true;
}

double seconds_to_update(std::string_view code) {
    const auto start = std::chrono::steady_clock::now();
    portfolio::pm_update_account(code);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Updating 5,000 transactions should take at most 12 times as long as updating 500.
void portfolio_update(benchmark::State& state) {
    const Sandbox sandbox;
    add_ticker();
    add_account({.code = "SMALL"});
    add_account({.code = "LARGE"});
    double small_seconds = 0.0;
    double large_seconds = 0.0;
    for ([[maybe_unused]] const auto pass : state) {
        if (!fill_account("SMALL", 500) || !fill_account("LARGE", 5000)) {
            state.SkipWithError("The accounts cannot be written.");
            // Leaving here also avoids the division below, which would be 0 / 0 if the first pass
            // failed.
            return;
        }
        small_seconds += seconds_to_update("SMALL");
        large_seconds += seconds_to_update("LARGE");
    }
    // Ten times the transactions gives about 10 if the cost grows in proportion.
    state.counters["ratio"] = large_seconds / small_seconds;
}
BENCHMARK(portfolio_update)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zqr::test
