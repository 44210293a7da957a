/*
 * Times two ways of drawing the same thing and reports the ratio: a filled square against single
 * pixels, and a glyph blit against the scaled glyph routine.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "graphics/bars.h"
#include "graphics/glyphs.h"
#include "graphics/pixels.h"
#include "tests/support/sandbox.h"

namespace zqr::test {
namespace {

// Reports how many times faster the first way of drawing is than the second.
void compare(benchmark::State& state, auto by_bytes, auto by_pixels) {
    using Clock = std::chrono::steady_clock;
    const Sandbox sandbox;
    gr_select_ega_vga();
    gr_set_mode(video_mode::kEga640x350, 0, 0);
    std::chrono::duration<double> fast{};
    std::chrono::duration<double> slow{};
    // Both ways run in every pass, so a slow spell of the machine tends to affect both.
    for ([[maybe_unused]] const auto pass : state) {
        const auto start = Clock::now();
        by_bytes();
        // One reading ends the first timing and starts the second.
        const auto between = Clock::now();
        by_pixels();
        fast += between - start;
        slow += Clock::now() - between;
    }
    // Taken from the totals of all passes; above 1, the first way is faster.
    state.counters["times_faster"] = slow / fast;
}

void bar_by_spans(benchmark::State& state) {
    constexpr int kSide = 200;
    compare(
        state, [] { gr_draw_rect(0, 0, kSide - 1, kSide - 1, 1, Filled::Yes); },
        [] {
            // Covers the same square row by row: i = 201 is x 1, y 1.
            for (int i = 0; i < kSide * kSide; ++i) gr_put_pixel(i % kSide, i / kSide, 1);
        });
}
BENCHMARK(bar_by_spans);

void text_by_blit(benchmark::State& state) {
    constexpr Point kAt{16, 20};
    gr_setup_builtin_font(BuiltinFont::Bios8x14, 0);
    // Slot 0 has to hold a font by now, since the pointer is dereferenced here.
    const FontSlot& font = *gr_font(0);
    compare(
        state,
        [&] {
            // The 94 printable characters after the space, all drawn at one point.
            for (int glyph = '!'; glyph <= '~'; ++glyph) gr_blit_glyph(font, glyph, kAt, 1);
        },
        [&] {
            for (int glyph = '!'; glyph <= '~'; ++glyph) {
                gr_draw_glyph_scaled(font, glyph, kAt, 1, Rotation::None);
            }
        });
}
BENCHMARK(text_by_blit);

}  // namespace
}  // namespace zqr::test
