#include "platform/terminal/braille_picture.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "platform/code_page.h"
#include "platform/graphics/cell_grid.h"
#include "platform/graphics/letter_layout.h"
#include "platform/graphics/raster.h"

namespace zqr::platform {
namespace {

constexpr std::array<std::array<int, CellGrid::kDotsAcross>, CellGrid::kDotsDown> kDotBits{
    {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}}};

constexpr std::array<Point, 8> kAllWays{
    {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

// How many pixels have each colour.
using ColourCounts = std::array<int, kEgaColours>;

EgaColour commonest(const ColourCounts& counts) {
    return static_cast<EgaColour>(std::ranges::max_element(counts) - counts.begin());
}

void for_each_point(const Box& box, auto visit) {
    for (int y = box.y1; y <= box.y2; ++y) {
        for (int x = box.x1; x <= box.x2; ++x) visit(Point{x, y});
    }
}

// A background is never bright, so a foreground may have to change to stand out from it.
std::uint8_t attribute_of(EgaColour ink, EgaColour paper) {
    const int background = nearest_text_colour(paper) & kHueBits;
    const int foreground = nearest_text_colour(ink);
    return static_cast<std::uint8_t>((foreground == background ? foreground | kBrightBit : foreground) |
                                     background << kBackgroundShift);
}

// Takes the ink in a box out of the raster, and returns the colour around it. Nothing when no ink stands out.
std::optional<EgaColour> lift_ink(Raster& raster, const Box& box, EgaColour ink) {
    const Box part = box.within(raster.bounds());
    ColourCounts counts{};
    for_each_point(part, [&](Point p) { ++counts[raster.at(p)]; });
    if (std::exchange(counts[ink], 0) == 0 || counts[commonest(counts)] == 0) return std::nullopt;
    const EgaColour paper = commonest(counts);
    for_each_point(part, [&](Point p) {
        if (raster.at(p) == ink) raster.at(p) = paper;
    });
    return paper;
}

// The cursor line gives way to what lies above it.
void lift_cursor_line(Raster& raster, const Box& line) {
    for_each_point(line.within({0, 1, raster.width - 1, raster.height - 1}), [&](Point p) {
        raster.at(p) = raster.at({p.x, p.y - 1});
    });
}

std::vector<ShownLetter> lift_letters(Raster& raster, const GraphicsAdapter& adapter) {
    std::vector<ShownLetter> shown;
    for (const Letter& letter : adapter.lettering.letters()) {
        const EgaColour ink = adapter.palette[letter.pixel];
        if (const auto paper = lift_ink(raster, letter.box, ink)) {
            shown.push_back({letter, attribute_of(ink, *paper)});
        }
    }
    return shown;
}

// Turns a raster without text into braille cells.
class DotScreen {
public:
    DotScreen(const Raster& raster, const CellGrid& grid)
        : raster_(raster), grid_(grid), cells_(kScreenRows * kScreenColumns) {
        find_papers();
        for_each_point(raster.bounds(), [&](Point p) { add_dot(p); });
    }

    Glyph glyph(int row, int col) const {
        const DotCell& cell = cells_[row * kScreenColumns + col];
        const char32_t shape = cell.dots == 0 ? U' ' : kFirstBraille + cell.dots;
        return {shape, attribute_of(cell.ink, cell.paper)};
    }

private:
    struct DotCell {
        EgaColour paper = 0;
        EgaColour ink = kEgaGrey;  // without dots, the colour of the cursor
        int dots = 0;
        double share = 0.0;  // of its pixels that have the paper's colour
    };

    int cell_index(Point p) const { return grid_.row_of(p.y) * kScreenColumns + grid_.column_of(p.x); }

    // A cell's paper is its commonest colour. But where an area that fills a neighbouring cell better reaches
    // into a cell, as a bar one or two pixels too high does, those pixels are its rim and do not count: with
    // the lines beside them they would make the cell look filled.
    void find_papers() {
        std::vector<ColourCounts> counts(cells_.size());
        for_each_point(raster_.bounds(), [&](Point p) {
            ++counts[cell_index(p)][raster_.at(p)];
            ++totals_[raster_.at(p)];
        });
        set_papers(counts);
        std::vector<ColourCounts> without_rims(cells_.size());
        for_each_point(raster_.bounds(), [&](Point p) {
            const EgaColour paper = cells_[cell_index(p)].paper;
            if (paper == commonest(totals_) || raster_.at(p) != paper || !is_rim_of_fuller_cell(p)) {
                ++without_rims[cell_index(p)][raster_.at(p)];
            }
        });
        set_papers(without_rims);
    }

    void set_papers(const std::vector<ColourCounts>& counts) {
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            const EgaColour paper = commonest(counts[i]);
            const int pixels = std::accumulate(counts[i].begin(), counts[i].end(), 0);
            cells_[i].paper = paper;
            cells_[i].share = pixels > 0 ? static_cast<double>(counts[i][paper]) / pixels : 0.0;
        }
    }

    // Whether the pixels from a point one way all have its colour until they reach another cell, and that
    // cell passes the test.
    bool runs_into_cell(Point start, Point way, auto test) const {
        const EgaColour colour = raster_.at(start);
        for (Point p = start; raster_.bounds().contains(p); p = {p.x + way.x, p.y + way.y}) {
            if (raster_.at(p) != colour) return false;
            if (cell_index(p) != cell_index(start)) return test(cells_[cell_index(p)]);
        }
        return false;
    }

    bool is_rim_of_fuller_cell(Point start) const {
        const EgaColour colour = raster_.at(start);
        const DotCell& own = cells_[cell_index(start)];
        return std::ranges::any_of(kAllWays, [&](Point way) {
            return runs_into_cell(start, way, [&](const DotCell& other) {
                return other.paper == colour && other.share > own.share;
            });
        });
    }

    // Whether a pixel is only the rim of an area that fills a neighbouring cell, or of the screen's
    // background.
    bool is_rim(Point start) const {
        const EgaColour colour = raster_.at(start);
        return std::ranges::any_of(kAllWays, [&](Point way) {
            for (Point p = start; raster_.bounds().contains(p); p = {p.x + way.x, p.y + way.y}) {
                if (raster_.at(p) != colour) return false;
                if (cell_index(p) != cell_index(start)) return cells_[cell_index(p)].paper == colour;
            }
            return colour == commonest(totals_);
        });
    }

    // A cell has one ink. The colour that is rarer on the screen wins, as a curve should over its grid.
    void add_dot(Point p) {
        DotCell& cell = cells_[cell_index(p)];
        const EgaColour colour = raster_.at(p);
        if (colour == cell.paper || is_rim(p)) return;
        if (cell.dots == 0 || totals_[colour] < totals_[cell.ink]) cell.ink = colour;
        cell.dots |= kDotBits[grid_.dot_row_of(p.y) % CellGrid::kDotsDown]
                             [grid_.dot_column_of(p.x) % CellGrid::kDotsAcross];
    }

    const Raster& raster_;
    const CellGrid& grid_;
    std::vector<DotCell> cells_;
    ColourCounts totals_{};
};

// Whether a row of pixels holds a line from one x to another: of one colour, which is neither the paper nor
// the screen's background.
bool holds_line(const Raster& raster, int y, int x1, int x2, EgaColour paper, EgaColour background) {
    const Box row = Box{x1, y, x2, y}.within(raster.bounds());
    if (row.width() < x2 - x1 + 1) return false;
    const EgaColour colour = raster.at({x1, y});
    for (int x = x1; x <= x2; ++x) {
        if (raster.at({x, y}) != colour) return false;
    }
    return colour != paper && colour != background;
}

// The colour around a letter, once its ink is lifted.
EgaColour paper_of(const Raster& raster, const Box& box) {
    ColourCounts counts{};
    for_each_point(box.within(raster.bounds()), [&](Point p) { ++counts[raster.at(p)]; });
    return commonest(counts);
}

// A word that stands over a line in the lower part of its own row, a line that runs past both its ends such
// as the bottom of a frame, goes up a row where there is room, so that the line stays whole.
void raise_over_lines(std::vector<ShownLetter>& letters, const Raster& raster, const CellGrid& grid) {
    ColourCounts counts{};
    for (const EgaColour colour : raster.pixels) ++counts[colour];
    const EgaColour background = commonest(counts);
    const auto is_taken = [&](Point cell) {
        return std::ranges::any_of(letters, [&](const ShownLetter& l) { return l.cell == cell; });
    };
    for (std::size_t first = 0; first < letters.size();) {
        std::size_t end = first + 1;
        while (end < letters.size() && letters[end].word == letters[first].word &&
               letters[end].cell.y == letters[first].cell.y) {
            ++end;
        }
        const std::span<ShownLetter> word(&letters[first], end - first);
        first = end;
        const int row = word.front().cell.y;
        const int left = word.front().box.x1 - 1, right = word.back().box.x2 + 1;
        int below = 0;
        for (const ShownLetter& letter : word) below = std::max(below, letter.box.y2 + 1);
        bool over_line = false;
        for (int y = below; y < raster.height && grid.row_of(y) == row && !over_line; ++y) {
            over_line = holds_line(raster, y, left, right, paper_of(raster, word.front().box), background);
        }
        if (!over_line || row == 0 || std::ranges::any_of(word, [&](const ShownLetter& l) {
                return is_taken({l.cell.x, row - 1});
            })) {
            continue;
        }
        for (ShownLetter& letter : word) --letter.cell.y;
    }
}

// A blank between two words stays blank, even where a line runs close by.
void put_letters(Picture& picture, std::span<const ShownLetter> letters) {
    for (std::size_t i = 1; i < letters.size(); ++i) {
        const ShownLetter& left = letters[i - 1];
        const ShownLetter& right = letters[i];
        if (right.word == left.word + 1 && right.box.y1 == left.box.y1 && right.cell.x == left.cell.x + 2) {
            picture.rows[left.cell.y][left.cell.x + 1] = {U' ', left.attribute};
        }
    }
    for (const ShownLetter& letter : letters) {
        picture.rows[letter.cell.y][letter.cell.x] = {glyph_of(letter.character), letter.attribute};
    }
}

// The cursor keeps its distance from the nearest letter of its row, wherever that has been put.
Cursor cursor_over(const Box& line, std::span<const ShownLetter> letters, const CellGrid& grid) {
    constexpr int kUpToLetter = 3;  // pixels
    const Point under = line.centre();
    Cursor cursor{.row = grid.row_of(under.y - kUpToLetter), .col = grid.column_of(under.x)};
    std::optional<int> least;
    for (const ShownLetter& letter : letters) {
        const int distance = under.x - letter.box.centre().x;
        if (letter.cell.y != cursor.row || (least && std::abs(distance) >= *least)) continue;
        least = std::abs(distance);
        cursor.col = std::clamp(letter.cell.x + grid.columns_in(distance), 0, kScreenColumns - 1);
    }
    return cursor;
}

}  // namespace

Picture braille_picture(const GraphicsAdapter& adapter) {
    Picture picture;
    const std::optional<GraphicsMode>& mode = adapter.mode();
    if (!mode) return picture;
    const CellGrid grid(*mode);
    const std::optional<Box>& cursor_line = adapter.lettering.cursor_line();

    Raster raster = raster_of(adapter);
    if (cursor_line) lift_cursor_line(raster, *cursor_line);
    std::vector<ShownLetter> letters = lay_out_letters(lift_letters(raster, adapter));
    raise_over_lines(letters, raster, grid);

    const DotScreen dots(raster, grid);
    for (int row = 0; row < kScreenRows; ++row) {
        for (int col = 0; col < kScreenColumns; ++col) picture.rows[row][col] = dots.glyph(row, col);
    }
    put_letters(picture, letters);
    if (cursor_line) picture.cursor = cursor_over(*cursor_line, letters, grid);
    return picture;
}

}  // namespace zqr::platform
