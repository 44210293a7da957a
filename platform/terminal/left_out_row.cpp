#include "platform/terminal/left_out_row.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace zqr::platform {
namespace {

constexpr char32_t kFirstLineShape = U'─', kLastLineShape = U'╿';

// From what is missed least to what is missed most. A slot is the one empty row between framed others, as an
// entry line is: it is about to be filled, and without it a box would collapse.
enum class RowKind { Empty, Line, Slot, TitledLine, Text, Needed };

struct RowWorth {
    RowKind kind = RowKind::Empty;
    int characters = 0;
    int sides = 0;  // the more boxes a row runs through, the sooner it is filled

    bool operator<(const RowWorth& other) const {
        return std::tie(kind, characters, sides) < std::tie(other.kind, other.characters, other.sides);
    }
};

bool is_side(char32_t shape) {
    return shape == U'│' || shape == U'║';
}

bool is_line(char32_t shape) {
    return shape >= kFirstLineShape && shape <= kLastLineShape;
}

bool is_unlike_neighbours(const Picture& picture, int row) {
    const auto is_like = [&](int other) {
        return other >= 0 && other < kScreenRows &&
               std::ranges::equal(picture.rows[row], picture.rows[other], {}, &Glyph::shape, &Glyph::shape);
    };
    return !is_like(row - 1) && !is_like(row + 1);
}

RowWorth worth_of(const Picture& picture, int row) {
    if (picture.cursor.shape != CursorShape::Hidden && picture.cursor.row == row) return {RowKind::Needed};

    int sides = 0;
    int lines = 0;
    int characters = 0;
    char32_t previous = U' ';
    for (const Glyph& glyph : picture.rows[row]) {
        // In braille, a straight line across is the same dots again and again.
        const bool dotted_line =
            std::exchange(previous, glyph.shape) == glyph.shape && is_braille(glyph.shape);
        if (is_side(glyph.shape)) {
            ++sides;
        } else if (dotted_line || is_line(glyph.shape)) {
            ++lines;
        } else if (glyph.shape != U' ') {
            ++characters;
        }
    }
    if (characters == 0) {
        const RowKind empty =
            sides > 0 && is_unlike_neighbours(picture, row) ? RowKind::Slot : RowKind::Empty;
        return {.kind = lines > 0 ? RowKind::Line : empty, .sides = sides};
    }
    return {lines > characters ? RowKind::TitledLine : RowKind::Text, characters};
}

}  // namespace

int choose_left_out_row(const Picture& picture, std::optional<int> previous) {
    // Of equal rows the lowest goes, which leaves the most rows in their places.
    int choice = kScreenRows - 2;
    RowWorth least = worth_of(picture, choice);
    for (int row = choice - 1; row >= 0; --row) {
        if (const RowWorth worth = worth_of(picture, row); worth < least) {
            choice = row;
            least = worth;
        }
    }
    return previous && worth_of(picture, *previous).kind == least.kind ? *previous : choice;
}

}  // namespace zqr::platform
