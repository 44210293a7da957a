#pragma once

// All dynamic memory of the suite, that of the standard containers included, comes from here. No
// allocation fails: when memory runs out the program ends with the low-memory screen.

#include <cstddef>
#include <cstdint>

namespace zqr {

// Whether mem_check_heap() runs after an operation.
enum class HeapCheck : bool { No, Yes };

void* mem_malloc(std::size_t size, HeapCheck check = HeapCheck::No);
void* mem_calloc(std::size_t count, std::size_t size, HeapCheck check = HeapCheck::No);
void mem_free(void* block, HeapCheck check = HeapCheck::No);

struct HeapCounts {
    std::uint32_t allocations = 0;
    std::uint32_t frees = 0;
    std::uint32_t trims = 0;       // times that unused memory was returned to the system
    std::size_t largest_heap = 0;  // bytes, as seen by mem_check_heap()
    std::size_t largest_free = 0;
};

HeapCounts mem_counts();

// Notes the heap's size, and ends the program when the heap's own books do not add up.
void mem_check_heap();

// Shows the low-memory screen, waits for a key and ends the program with status 0.
[[noreturn]] void mem_fatal_exit();

}  // namespace zqr
