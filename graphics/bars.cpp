/*
 * Draws outlined, filled and hatched rectangles out of single lines on the current device. The
 * public functions turn the caller's coordinates into a device box first and then work in pixels
 * until they return. Line thickness, clipping and write mode are shared device state, so the
 * helpers read what they need and set the thickness to 1 for as long as they draw. Patterns are
 * stored by number and must be defined before they are used.
 */
#include "graphics/bars.h"

#include <algorithm>
#include <utility>

#include "graphics/device_state.h"

namespace zqr {
namespace {

constexpr std::size_t kMaxPens = 5;

Box grown(const Box& box, int by) {
    return {box.x1 - by, box.y1 - by, box.x2 + by, box.y2 + by};
}

void draw_sides(const Box& box, int colour) {
    gr_draw_line(box.x1, box.y1, box.x2, box.y1, colour);
    gr_draw_line(box.x2, box.y1, box.x2, box.y2, colour);
    gr_draw_line(box.x2, box.y2, box.x1, box.y2, colour);
    gr_draw_line(box.x1, box.y2, box.x1, box.y1, colour);
}

// Builds a thick outline from nested thin ones. A thickness of 3 gives boxes grown by 1, 0 and -1,
// and a thickness of 2 gives 1 and 0. The thickness must be read before it is set to 1.
void draw_outline(const Box& box, int colour) {
    const int thickness = gr_device().thickness;
    const TemporarySetting thin(gr_device().thickness, 1);
    for (int i = 0; i < thickness; ++i) draw_sides(grown(box, thickness / 2 - i), colour);
}

void draw_bar(Box box, int colour) {
    DeviceState& device = gr_device();
    // A thick pen widens the bar by half its thickness on each side, less one row at the y2 edge.
    // With a thickness of 3, rows 10 to 20 become 9 to 20.
    if (device.thickness > 1) {
        box = grown(box, device.thickness / 2);
        --box.y2;
    }
    if (box.x1 > box.x2) std::swap(box.x1, box.x2);
    // Rows off the screen are cut away before the loop, so a very tall box costs no extra lines.
    // Only the rows are cut here, not the columns.
    if (gr_draws_on_screen()) {
        box.y1 = std::max(box.y1, 0);
        box.y2 = std::min(box.y2, device.screen.height - 1);
        // Reports the covered area, narrowed to the clip box if clipping is on. Other write modes
        // do not report it.
        if (device.write_mode == WriteMode::Replace) {
            gr_painted_over(device.clipping ? box.within(device.clip) : box);
        }
    }
    const TemporarySetting thin(device.thickness, 1);
    for (int y = box.y1; y <= box.y2; ++y) gr_draw_line(box.x1, y, box.x2, y, colour);
}

int hatch_line_count(const Box& box, Hatch hatch) {
    if (hatch == Hatch::Horizontal) return box.height();
    if (hatch == Hatch::Vertical) return box.width();
    // Each diagonal starts on a different pixel of two adjoining edges that share a corner. A box
    // 4 wide and 3 high has 4 + 3 - 1 = 6.
    return box.width() + box.height() - 1;
}

// Diagonals start in a left corner: one end walks along the left edge, the other along the top or bottom.
Segment hatch_line(const Box& box, Hatch hatch, int n) {
    if (hatch == Hatch::Horizontal) return {{box.x1, box.y1 + n}, {box.x2, box.y1 + n}};
    if (hatch == Hatch::Vertical) return {{box.x1 + n, box.y1}, {box.x1 + n, box.y2}};
    // Along diagonal n the steps across and the depth add up to n. In a box 4 wide and 3 high,
    // diagonal 4 runs from 2 across and 2 deep to 3 across and 1 deep; the limits below keep both
    // ends inside.
    const auto end = [&](int across) {
        const int depth = n - across;
        return Point{box.x1 + across, hatch == Hatch::Rising ? box.y1 + depth : box.y2 - depth};
    };
    return {end(std::max(0, n - (box.height() - 1))), end(std::min(n, box.width() - 1))};
}

void draw_hatching(const Box& box, const FillPattern& pattern) {
    const int thickness = gr_device().thickness;
    const TemporarySetting thin(gr_device().thickness, 1);
    const int lines = hatch_line_count(box, pattern.hatch);
    // n counts lines and turn counts pens, which repeat in a cycle. There must be at least one
    // pen, which gr_fill_pattern makes sure of before calling.
    for (int n = 0, turn = 0; n < lines; ++turn) {
        const Pen& pen = pattern.pens[turn % pattern.pens.size()];
        // A pen covers its width times the line thickness: a converted width of 3 at thickness 2
        // takes 6 lines. A width that converts to 0 counts as 1, so the loop moves on.
        const int next_pen = std::min(n + std::max(gr_coordinate(pen.width), 1) * thickness, lines);
        for (; n < next_pen; ++n) {
            // Skipped lines still use up the pen's share, so a larger step thins the hatching
            // without changing its colour bands.
            if (n % gr_device().fill_step != 0) continue;
            const auto [from, to] = hatch_line(box, pattern.hatch, n);
            gr_draw_line(from.x, from.y, to.x, to.y, pen.colour);
        }
    }
}

}  // namespace

bool gr_draw_rect(int x1, int y1, int x2, int y2, int colour, Filled filled, std::optional<int> pattern) {
    // A pattern takes precedence over the filled argument, and the colour then serves for the
    // outline alone.
    if (pattern) {
        const std::optional<int> outline = colour == kNoColour ? std::nullopt : std::optional(colour);
        return gr_fill_pattern(x1, y1, x2, y2, outline, *pattern);
    }
    // The conversion has to come before the switch to pixels, after which coordinates are taken as
    // pixels already.
    const Box box = gr_device_box(x1, y1, x2, y2);
    const auto in_pixels = gr_in_device_pixels();
    if (filled == Filled::Yes) {
        draw_bar(box, colour);
    } else {
        draw_outline(box, colour);
    }
    if (gr_device().output.plotter) gr_plotter_pen(false);
    return true;
}

void gr_clear_device(int colour) {
    DeviceState& device = gr_device();
    const auto in_pixels = gr_in_device_pixels();
    // These settings hold until the function returns. A thickness of 1 keeps draw_bar from
    // widening the box, and Replace makes it report the area as painted over.
    const TemporarySetting unclipped(device.clipping, false);
    const TemporarySetting replacing(device.write_mode, WriteMode::Replace);
    const TemporarySetting thin(device.thickness, 1);
    const TemporarySetting solid(device.style, kSolidLine);
    gr_draw_rect(0, 0, device.screen.width - 1, device.screen.height - 1, colour, Filled::Yes);
}

void gr_define_pattern(int number, FillPattern pattern) {
    // Pens beyond the fifth are dropped. Defining a number again replaces its pattern.
    if (pattern.pens.size() > kMaxPens) pattern.pens.resize(kMaxPens);
    gr_device().patterns[number] = std::move(pattern);
}

void gr_set_fill_step(int n) {
    // At least 1, because draw_hatching takes a remainder by it.
    gr_device().fill_step = std::max(n, 1);
}

bool gr_fill_pattern(int x1, int y1, int x2, int y2, std::optional<int> outline_colour, int pattern) {
    const auto found = gr_device().patterns.find(pattern);
    // An unknown number or a pattern without pens fails before anything is drawn, the outline
    // included.
    if (found == gr_device().patterns.end() || found->second.pens.empty()) return false;
    const FillPattern& fill = found->second;
    const Box box = gr_device_box(x1, y1, x2, y2);
    const auto in_pixels = gr_in_device_pixels();
    // An empty or reversed box gets no filling, but its outline is still drawn if one is asked
    // for.
    if (box.width() > 0 && box.height() > 0) {
        if (fill.hatch == Hatch::Solid) {
            draw_bar(box, fill.pens.front().colour);
        } else {
            draw_hatching(box, fill);
        }
    }
    if (outline_colour) draw_outline(box, *outline_colour);
    return true;
}

}  // namespace zqr
