// How the cost of finding and of storing a key grows from a file of 300 keys to one of 30,000.
// The counter "ratio" should stay below 2.5.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

#include "lib/indexed/indexed_file.h"
#include "lib/text/text.h"
#include "tests/support/sandbox.h"

namespace zqr::test {
namespace {

constexpr std::array<std::uint16_t, 2> kBounds{0, 64};
constexpr FieldLayout kLayout{.bounds = kBounds, .record_length = 64};
constexpr int kSmall = 300, kLarge = 30'000;
constexpr int kBatch = 100;
constexpr int kStride = 7919;  // a prime, to spread a batch over the file

// The files hold the even numbers.
std::string key_of(int number) {
    return txt_printf("K%08d", number);
}

class TimedFile {
public:
    explicit TimedFile(int size)
        : size_(size), file_(IndexedFile::open(std::to_string(size), kLayout).value()) {
        sound_ = file_.all_or_nothing([&] {
            for (int n = 0; n < size; ++n) store(2 * n);
            return true;
        });
    }

    void get_batch() {
        timed([&](int n) { sound_ &= file_.get(key_of(2 * n)).has_value(); });
    }

    // The new keys leave again, outside the timing, so that the file keeps its size.
    void store_batch() {
        const int start = position_;
        timed([&](int n) { store(2 * n + 1); });
        position_ = start;
        for_batch([&](int n) { sound_ &= file_.remove(key_of(2 * n + 1)); });
    }

    double seconds() const { return spent_.count(); }
    bool sound() const { return sound_; }

private:
    void store(int number) { sound_ &= file_.store(key_of(number), IdxRecord(kLayout)); }

    void for_batch(auto step) {
        for (int i = 0; i < kBatch; ++i) step(position_ = (position_ + kStride) % size_);
    }

    void timed(auto step) {
        const auto start = std::chrono::steady_clock::now();
        for_batch(step);
        spent_ += std::chrono::steady_clock::now() - start;
    }

    int size_;
    IndexedFile file_;
    int position_ = 0;
    bool sound_ = true;
    std::chrono::duration<double> spent_{};
};

void indexed_growth(benchmark::State& state, void (TimedFile::*batch)()) {
    const Sandbox sandbox;
    TimedFile small(kSmall);
    TimedFile large(kLarge);
    for ([[maybe_unused]] auto iteration : state) {
        (small.*batch)();
        (large.*batch)();
    }
    if (!small.sound() || !large.sound()) state.SkipWithError("an operation failed");
    state.counters["ratio"] = large.seconds() / small.seconds();
}

BENCHMARK_CAPTURE(indexed_growth, get, &TimedFile::get_batch)->Iterations(200);
BENCHMARK_CAPTURE(indexed_growth, store, &TimedFile::store_batch)->Iterations(200);

}  // namespace
}  // namespace zqr::test
