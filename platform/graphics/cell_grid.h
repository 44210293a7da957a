#pragma once

#include <algorithm>

#include "platform/display.h"
#include "platform/graphics/graphics_mode.h"

namespace zqr::platform {

// The 80 by 25 cells of a terminal, laid over a graphics screen. A cell has 2 by 4 braille dots.
class CellGrid {
public:
    static constexpr int kDotsAcross = 2, kDotsDown = 4;

    explicit CellGrid(const GraphicsMode& mode)
        : width_(mode.adapter == AdapterKind::Hercules ? kHerculesWidth : mode.width),
          height_(mode.adapter == AdapterKind::Hercules ? kHerculesHeight : mode.height) {}

    int dot_column_of(int x) const { return part_of(x, width_, kScreenColumns * kDotsAcross); }
    int dot_row_of(int y) const { return part_of(y, height_, kScreenRows * kDotsDown); }
    int column_of(int x) const { return dot_column_of(x) / kDotsAcross; }
    int row_of(int y) const { return dot_row_of(y) / kDotsDown; }

    // The nearest whole number of columns to a distance in pixels, which may be negative.
    int columns_in(int pixels) const {
        return (pixels * kScreenColumns + (pixels < 0 ? -width_ : width_) / 2) / width_;
    }

private:
    // The programs lay out a Hercules screen in cells of 8.5 by 13.6 pixels. The margin that this leaves
    // counts to the last column and row.
    static constexpr int kHerculesWidth = 680, kHerculesHeight = 340;

    static int part_of(int pixel, int pixels, int parts) {
        return std::clamp(pixel * parts / pixels, 0, parts - 1);
    }

    int width_;
    int height_;
};

}  // namespace zqr::platform
