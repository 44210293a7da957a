#include "platform/terminal/left_out_row.h"

#include <tuple>
#include <utility>

namespace zqr::platform {
namespace {

constexpr char32_t kFirstLineShape = U'─', kLastLineShape = U'╿';

// From what is missed least to what is missed most.
enum class RowKind { Empty, Line, TitledLine, Text, Needed };

struct RowWorth {
    RowKind kind = RowKind::Empty;
    int characters = 0;

    bool operator<(const RowWorth& other) const {
        return std::tie(kind, characters) < std::tie(other.kind, other.characters);
    }
};

RowWorth worth_of(const Picture& picture, int row) {
    if (picture.cursor.shape != CursorShape::Hidden && picture.cursor.row == row) return {RowKind::Needed};

    int lines = 0;
    int characters = 0;
    char32_t previous = U' ';
    for (const Glyph& glyph : picture.rows[row]) {
        // In braille, a straight line across is the same dots again and again.
        const bool dotted_line =
            std::exchange(previous, glyph.shape) == glyph.shape && is_braille(glyph.shape);
        if (glyph.shape == U' ' || glyph.shape == U'│' || glyph.shape == U'║') continue;
        ++(dotted_line || (glyph.shape >= kFirstLineShape && glyph.shape <= kLastLineShape) ? lines
                                                                                            : characters);
    }
    if (characters == 0) return {lines == 0 ? RowKind::Empty : RowKind::Line};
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
