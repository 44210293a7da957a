/*
 * Turns the text of a screen into the next keys to press. Nonsense has the first chance, then the
 * next fitting step of the path, then a cursor move or Esc, and last an answer that suits the
 * lowest row of text. Answers are drawn from tables of words, where a word that stands twice comes
 * twice as often. All draws come from the caller's generator, so the same seed and screens give
 * the same keys. Steps are used up on the way, so a typist serves for one run along its path.
 */
#include "tests/suite/random_typist.h"

#include <algorithm>
#include <array>

#include "lib/text/text.h"
#include "tests/support/sandbox.h"

namespace zqr::test {
namespace {

// Words are parted by bars. Within them "\n" is Ctrl-Enter, "\x7f" Ctrl-Backspace and "\x1b" Esc.
// An empty word is Enter.
constexpr std::string_view kTickers =
    "upco|upco|downe|level|broad|broad|penny|bare|indu|spx|nosuch|..\\upco|";
constexpr std::string_view kOptions =
    "upcdj|upcdk|upcdl|upcdm|upcpl|upcpm|upcel|upccl|upcgj|dwndi|dwnpi|lvldp|brddb|brdpb|upczz|zzzda|upc";
constexpr std::string_view kSecurities =
    "upco|upco|downe|level|broad|penny|bare|nosuch|penda|upcdk|upcdl|upcdm|upcpl|upcel|upccl|dwndi|brddb|brdpb|zzzda|upc";
// The four bars in front make four empty words, so a bare Enter is a frequent answer.
constexpr std::string_view kNumbers =
    "||||1|2|3|5|10|30|60|100|.5|6.25|62.5|2 3/8|0|0|-1|.0001|.01|99.99|255|256|999|9999|32767|32768|65536|"
    "99999|9999999|9999999999|-999999999|.|-|1/0|1e99";
// Month, day and year. 022996 is a day and 022995 is not, and 0315 lacks its year.
constexpr std::string_view kDates =
    "010180|123179|010100|123199|022900|022996|022995|000000|999999|031895|122695|042195|042295|0315";

struct Answers {
    std::string_view prompt;  // a part of it
    std::string_view words;
    bool entered = true;  // false for commands that need no Enter
};

// The first that fits the prompt holds. Any other prompt gets a date or a number.
constexpr auto kAnswers = std::to_array<Answers>({
    {"(D)ata", "d|d|p|o|o|o|b|w|s|s|g|i|i|\x1b|\x1b", false},
    {"(B)uy Option", "b|b|s|s|l|h|c|\x1b|\x1b", false},
    {"write ratio", "1|1|2|2|3|4|0|99"},
    {"shares", "|0|100|100|200|300|1|32767|999999"},
    {"capital", "||0|1|500|10000|100000|9999999"},
    {"Ctrl Enter.", "\n", false},
    {"(I)nactivate", "a|i|\r|\n|\x1b|\x1b", false},
    {"(R)eformat", "c|r|r|\x1b", false},
    {"Horizontal:", "a|i|v|d|t", false},
    {"Vertical:", "p|y|d|g|t|v", false},
    {"next exp. date", "\n|\n|\x7f|\r|042195|061695|121595|123199|032095|032195", false},
    {"Accept current", "\r|\r|\r|031595|031595|031495|031095|030195|010395|031795|\x1b", false},
    {"option ticker code", kOptions},
    {"month", "y|n|jan|apr|jun|dec|\r|\r|\x1b", false},
    {"Ticker ", kSecurities},
    {"ticker symbol", kTickers},
    {"ccount ", "||main|main|small|nobod"},
    {"Transaction number", "\r|\r|\r|\r|1000|1001|1002|1003|1004|1005|9999|+", false},
    {"Transaction:", "b|s|b|s|p|h|\r|\r", false},
    {"Issue", "e|e|i|s|x|\r", false},
    {"(F)ixed", "f|v|t|s|\r", false},
    {"Strategy Type", " |   |\r|\r", false},
    {"(O)ut", "o|b|i", false},
    {"(Y", "y|y|n", false},
    {"(C)all", "c|p|\r", false},
    {"(A)ctive", "a|i|\r", false},
});

// Down stands twice, so it makes 2 of 11 moves.
constexpr std::array kMoves{Key::Up,   Key::Down,     Key::Down,    Key::Left,     Key::Right,   Key::PgUp,
                            Key::PgDn, Key::CtrlHome, Key::CtrlEnd, Key::CtrlPgUp, Key::CtrlPgDn};
constexpr std::array kCommands{
    Key::Esc,   Key::Enter,     Key::CtrlEnter, Key::CtrlBackspace, Key::F1,    Key::Plus,  Key::Minus,
    Key::Space, Key::Backspace, Key::Del,       Key::Ins,           Key::Home,  Key::End,   Key::CtrlLeft,
    Key::Tab,   Key::CtrlRight, Key::CtrlBreak, Key::CtrlD,         Key::CtrlK, Key::CtrlP, Key::CtrlS};

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::vector<Key> keys_of(std::string_view text) {
    // Keeps the result from being empty, as the caller takes its first key without looking.
    if (text.empty()) return {Key::Enter};
    std::vector<Key> keys(text.size());
    std::ranges::transform(text, keys.begin(), key_for);
    return keys;
}

// The last row that holds a text.
std::string_view prompt_of(std::string_view screen) {
    // Cuts the empty rows at the end. On a screen without text the search gives npos, and npos + 1
    // is 0, which leaves an empty prompt.
    screen = screen.substr(0, screen.find_last_not_of('\n') + 1);
    return screen.substr(screen.rfind('\n') + 1);
}

}  // namespace

// The share of nonsense is drawn once, so a whole visit is either sober or wild. below() already
// needs random_ here, which is why that member is declared first.
RandomTypist::RandomTypist(std::mt19937& random, std::span<const PathStep> path)
    : random_(random), path_(path), nonsense_percent_(std::array{3, 10, 25, 70}[below(4)]) {}

std::vector<Key> RandomTypist::keys_for(std::string_view screen) {
    if (chance(nonsense_percent_)) return nonsense();
    if (const std::string step = path_step(screen); !step.empty()) return keys_of(step);
    // At least half the time this is a single move, otherwise up to 12 of the same.
    if (chance(12)) return std::vector(1 + below(2) * below(12), kMoves[below(kMoves.size())]);
    if (chance(4)) return {Key::Esc};
    return answer(prompt_of(screen));
}

std::string_view RandomTypist::any_of(std::string_view words) {
    // n bars part n + 1 words. For "a|i|\r" up to two words are skipped; skipping one leaves
    // "i|\r", of which "i" is returned.
    for (int skipped = below(std::ranges::count(words, '|') + 1); skipped > 0; --skipped) {
        words.remove_prefix(words.find('|') + 1);
    }
    return words.substr(0, words.find('|'));
}

// Empty when the screen is not on the path, and now and then when it is.
std::string RandomTypist::path_step(std::string_view screen) {
    const auto step =
        std::ranges::find_if(path_, [&](const PathStep& s) { return contains(screen, s.prompt); });
    // A step refused by chance is not used up and may still be taken at the next look.
    if (step == path_.end() || chance(20)) return {};
    // Drops the step found and those before it, which the program has passed over. The iterator
    // stays good, since it points into the caller's steps and not into the span.
    path_ = {step + 1, path_.end()};
    return step->keys;
}

std::vector<Key> RandomTypist::answer(std::string_view prompt) {
    // The word "2" becomes Ctrl-D, 2 and Enter; an empty word becomes Enter alone.
    const auto entered = [](std::string_view word) {
        return keys_of(word.empty() ? "" : key_char(Key::CtrlD) + std::string(word) + '\r');
    };
    for (const Answers& answers : kAnswers) {
        if (!contains(prompt, answers.prompt)) continue;
        const std::string_view word = any_of(answers.words);
        return answers.entered ? entered(word) : keys_of(word);
    }
    if (contains(prompt, "date") || contains(prompt, "Date")) return keys_of(chance(30) ? "\r" : any_date());
    return chance(10) ? keys_of(any_of("+|-|\n")) : entered(any_of(kNumbers));
}

std::vector<Key> RandomTypist::nonsense() {
    if (chance(10)) return keys_of(any_date());
    // Words meant for any prompt at all, and typed without the Enter that they may need.
    if (chance(20)) return keys_of(any_of(kAnswers[below(kAnswers.size())].words));
    if (chance(20)) return keys_of(any_of(kNumbers));
    // Now and then the same key comes up to 30 times, as if it were held down.
    return std::vector(chance(5) ? 1 + below(30) : 1, any_key());
}

// Half are commands, 15 percent moves, 24.5 percent printable characters, and the rest any code at
// all, whether Key names it or not.
Key RandomTypist::any_key() {
    if (chance(50)) return kCommands[below(kCommands.size())];
    if (chance(30)) return kMoves[below(kMoves.size())];
    if (chance(70)) return key_for(static_cast<char>(' ' + below('~' - ' ' + 1)));
    return static_cast<Key>(below(2 * platform::kExtendedKey));
}

std::string RandomTypist::any_date() {
    if (chance(25)) return std::string(any_of(kDates));
    const int reach = chance(70) ? 20 : 700;
    // A reach of 20 gives 20 days before the market date to 9 after it; one of 700 gives 700
    // before to 349 after.
    const CalendarDate date = day_to_date(static_cast<DayNumber>(kMarketDate - reach + below(3 * reach / 2)));
    return txt_printf("%02d%02d%02d", date.month, date.day, date.year % 100);
}

}  // namespace zqr::test
