#include "platform/heap.h"

#include <malloc.h>

namespace zqr::platform {

HeapUsage heap_usage() {
    const struct mallinfo2 books = ::mallinfo2();
    return {.size = books.arena + books.hblkhd, .free = books.fordblks};
}

void trim_heap() {
    ::malloc_trim(0);
}

}  // namespace zqr::platform
