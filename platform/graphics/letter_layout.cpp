#include "platform/graphics/letter_layout.h"

#include <algorithm>
#include <span>
#include <tuple>

#include "platform/display.h"

namespace zqr::platform {
namespace {

// Letters in neighbouring cells that move together.
using Word = std::span<ShownLetter>;

// From this many pixels on, a gap reads as a blank.
constexpr int kVisibleGap = 3;

// What is left of a word that was partly overwritten falls into several.
std::vector<Word> find_words(std::span<ShownLetter> letters) {
    std::ranges::sort(letters, {},
                      [](const ShownLetter& l) { return std::tuple(l.cell.y, l.word, l.cell.x); });
    std::vector<Word> words;
    for (ShownLetter& letter : letters) {
        const bool goes_on = !words.empty() && words.back().back().word == letter.word &&
                             words.back().back().cell == Point{letter.cell.x - 1, letter.cell.y};
        if (goes_on) {
            words.back() = Word(words.back().data(), words.back().size() + 1);
        } else {
            words.emplace_back(&letter, 1);
        }
    }
    std::ranges::sort(words, {}, [](Word w) { return std::tuple(w[0].cell.y, w[0].box.x1, w[0].word); });
    return words;
}

// By how many cells the second word is too close to the first.
int crowding(Word first, Word second) {
    const ShownLetter& left = first.back();
    const ShownLetter& right = second.front();
    if (left.cell.y != right.cell.y) return 0;
    const int gap = right.box.x1 - left.box.x2 - 1;
    const bool joined = left.box.y1 == right.box.y1 && gap > -kVisibleGap && gap < kVisibleGap;
    return std::max(left.cell.x + (joined ? 1 : 2) - right.cell.x, 0);
}

void move_right(Word word, int cells) {
    for (ShownLetter& letter : word) letter.cell.x += cells;
}

}  // namespace

std::vector<ShownLetter> lay_out_letters(std::vector<ShownLetter> letters) {
    const std::vector<Word> words = find_words(letters);
    for (std::size_t i = 0; i < words.size(); ++i) {
        move_right(words[i], std::max(-words[i].front().cell.x, 0));
        if (i > 0) move_right(words[i], crowding(words[i - 1], words[i]));
    }
    for (std::size_t i = words.size(); i-- > 0;) {
        move_right(words[i], std::min(kScreenColumns - 1 - words[i].back().cell.x, 0));
        if (i + 1 < words.size()) move_right(words[i], -crowding(words[i], words[i + 1]));
    }
    constexpr Box kScreen{0, 0, kScreenColumns - 1, kScreenRows - 1};
    std::erase_if(letters, [&](const ShownLetter& letter) { return !kScreen.contains(letter.cell); });
    return letters;
}

}  // namespace zqr::platform
