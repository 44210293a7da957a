/*
 * Checks the heap counters by reading mem_counts before and after some work and comparing the
 * differences, since the tests take no starting value for granted.
 */
#include "lib/memory/counted_heap.h"

#include <unistd.h>

#include <iostream>

#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using CountedHeap = SuiteTest;

std::uint32_t trims_of(std::size_t count, std::size_t size, int times) {
    const std::uint32_t before = mem_counts().trims;
    for (int i = 0; i < times; ++i) mem_free(mem_calloc(count, size));
    return mem_counts().trims - before;
}

TEST_F(CountedHeap, TrimsForLargeRequestsAndEveryFiftieth) {
    // 1024 bytes is not yet large, so 100 requests trim only twice; 3 × 400 = 1200 trims each
    // time, because the product decides and not either factor.
    EXPECT_EQ(trims_of(1, 1024, 100), 2U);
    EXPECT_EQ(trims_of(3, 400, 100), 100U);
}

TEST_F(CountedHeap, CountsTheStandardContainers) {
    const HeapCounts before = mem_counts();
    EXPECT_EQ(screen_row(0), "");
    const HeapCounts after = mem_counts();
    EXPECT_GT(after.allocations, before.allocations);
    EXPECT_EQ(after.allocations - before.allocations, after.frees - before.frees);
}

TEST_F(CountedHeap, EndsWithTheLowMemoryScreen) {
    const auto run_out = [this] {
        console.then([] { std::cerr << screen_row(1) << '\n'; }).press(Key::Space);
        // A death test matches stderr only, so stdout is joined to it before the exit.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        mem_fatal_exit();
    };
    EXPECT_EXIT(run_out(), ::testing::ExitedWithCode(0),
                "FATAL ERROR - INSUFFICIENT MEMORY.*FATAL ERROR.*We suggest you reboot");
}

}  // namespace
}  // namespace zqr::test
