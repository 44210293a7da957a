#include "platform/graphics/lettering.h"

#include <algorithm>

#include "platform/graphics/cell_grid.h"

namespace zqr::platform {
namespace {

// Small figures are numbers, which line up on the right.
Point first_cell(std::span<const PlacedCharacter> text, const CellGrid& grid) {
    const Box& first = text.front().box;
    const Box& last = text.back().box;
    const int row = grid.row_of(first.centre().y);
    if (first.width() < kBitsPerByte && last.y1 == first.y1 && last.x1 >= first.x1) {
        return {grid.columns_in(last.x2 + 1) - static_cast<int>(text.size()), row};
    }
    return {grid.columns_in(first.x1), row};
}

// A line of text keeps one character to a cell, and a column of text one to a row, whatever their pitch.
Point next_cell(Point cell, const Box& previous, const Box& box, const CellGrid& grid) {
    if (box.y1 == previous.y1) return {cell.x + (box.x1 < previous.x1 ? -1 : 1), cell.y};
    const int row = grid.row_of(box.centre().y);
    const bool stacked = box.x1 <= previous.centre().x && previous.x1 <= box.centre().x;
    return {stacked ? cell.x : grid.columns_in(box.x1),
            box.y1 > previous.y1 ? std::max(row, cell.y + 1) : std::min(row, cell.y - 1)};
}

}  // namespace

void Lettering::add(std::span<const PlacedCharacter> text, int pixel, const GraphicsMode& mode) {
    if (text.empty()) return;
    const CellGrid grid(mode);
    Point cell = first_cell(text, grid);
    ++words_;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto& [character, box] = text[i];
        if (i > 0) cell = next_cell(cell, text[i - 1].box, box, grid);
        if (character == ' ') {
            ++words_;
        } else if (mode.bounds().contains(box.centre())) {
            erase_letters(box);
            letters_.push_back({character, box, pixel, words_, cell});
        }
    }
}

void Lettering::erase(const Box& area) {
    erase_letters(area);
    if (cursor_line_ && area.contains(cursor_line_->centre())) cursor_line_.reset();
}

void Lettering::erase_letters(const Box& area) {
    std::erase_if(letters_, [&](const Letter& letter) { return area.contains(letter.box.centre()); });
}

}  // namespace zqr::platform
