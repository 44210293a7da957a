#include "lib/memory/counted_heap.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <string_view>

#include "lib/screen/keyboard.h"
#include "lib/screen/screen.h"
#include "lib/settings/settings.h"
#include "platform/console.h"
#include "platform/heap.h"
#include "platform/process.h"

namespace zqr {
namespace {

// The heap is trimmed before every request larger than this, and before every fiftieth.
constexpr std::size_t kLargeRequest = 1024;
constexpr std::uint32_t kTrimInterval = 50;

// Each line is 68 characters long.
constexpr std::array<std::string_view, 11> kFatalText{
    "    FATAL ERROR - INSUFFICIENT MEMORY AVAILABLE TO RUN PROGRAM      ",
    "                                                                    ",
    "    You may free some memory by eliminating all memory resident     ",
    "    programs.                                                       ",
    "                                                                    ",
    "    In order to prevent file corruption, the program will terminate ",
    "    after you press a key.                                          ",
    "                                                                    ",
    "    We suggest you reboot after you press any key and before        ",
    "    proceeding with any other computer operation                    ",
    "                                                                    ",
};

constinit HeapCounts counts;

void count_allocation(std::size_t size) {
    ++counts.allocations;
    if (size > kLargeRequest || counts.allocations % kTrimInterval == 0) {
        ++counts.trims;
        platform::trim_heap();
    }
}

void* checked(void* block, HeapCheck check) {
    if (block == nullptr) mem_fatal_exit();
    if (check == HeapCheck::Yes) mem_check_heap();
    return block;
}

}  // namespace

void* mem_malloc(std::size_t size, HeapCheck check) {
    count_allocation(size);
    return checked(std::malloc(std::max<std::size_t>(size, 1)), check);
}

void* mem_calloc(std::size_t count, std::size_t size, HeapCheck check) {
    count_allocation(count * size);
    return checked(std::calloc(std::max<std::size_t>(count, 1), std::max<std::size_t>(size, 1)), check);
}

void mem_free(void* block, HeapCheck check) {
    if (block == nullptr) return;
    ++counts.frees;
    std::free(block);
    if (check == HeapCheck::Yes) mem_check_heap();
}

HeapCounts mem_counts() {
    return counts;
}

void mem_check_heap() {
    const platform::HeapUsage usage = platform::heap_usage();
    counts.largest_heap = std::max(counts.largest_heap, usage.size);
    counts.largest_free = std::max(counts.largest_free, usage.free);
    if (usage.free > usage.size) {
        platform::print_error_line("HEAP WAS FOUND TO BE DAMAGED");
        platform::end_program(-1);
    }
}

void mem_fatal_exit() {
    // Showing the screen may itself ask for memory, and then comes back here.
    static bool shown = false;
    if (!shown && platform::console().is_attended()) {
        shown = true;
        scr_set_display(settings().display_kind);
        scr_clear_screen();
        int row = 0;
        for (const std::string_view line : kFatalText) scr_print_at(++row, 0, kGreyOnBlack, line);
        kbd_get_key();
    }
    // The screen goes when the terminal is given back; the reason stays behind in the shell.
    platform::print_line("");
    for (const std::string_view line : kFatalText) platform::print_line(line);
    platform::end_program(0);
}

}  // namespace zqr

// The standard library allocates through these.

void* operator new(std::size_t size) {
    return zqr::mem_malloc(size);
}
void* operator new[](std::size_t size) {
    return zqr::mem_malloc(size);
}
void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return zqr::mem_malloc(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return zqr::mem_malloc(size);
}
void operator delete(void* block) noexcept {
    zqr::mem_free(block);
}
void operator delete[](void* block) noexcept {
    zqr::mem_free(block);
}
void operator delete(void* block, std::size_t /*size*/) noexcept {
    zqr::mem_free(block);
}
void operator delete[](void* block, std::size_t /*size*/) noexcept {
    zqr::mem_free(block);
}
