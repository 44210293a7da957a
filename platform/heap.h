#pragma once

#include <cstddef>

namespace zqr::platform {

struct HeapUsage {
    std::size_t size = 0;  // bytes taken from the system
    std::size_t free = 0;  // of those, bytes not in use
};

HeapUsage heap_usage();

// Returns unused heap memory to the system.
void trim_heap();

}  // namespace zqr::platform
