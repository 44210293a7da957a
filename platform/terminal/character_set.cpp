#include "platform/terminal/character_set.h"

#include <langinfo.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/terminal/picture.h"
#include "platform/terminal/terminal_line.h"

namespace zqr::platform {
namespace {

struct Likeness {
    std::u32string_view shapes;
    char line_character;
};

constexpr auto kLikenesses = std::to_array<Likeness>({
    {U"─═", 'q'},   {U"│║", 'x'},        {U"┌╔╒╓", 'l'}, {U"┐╗╕╖", 'k'}, {U"└╚╘╙", 'm'},
    {U"┘╝╛╜", 'j'}, {U"├╠╞╟", 't'},      {U"┤╣╡╢", 'u'}, {U"┬╦╤╥", 'w'}, {U"┴╩╧╨", 'v'},
    {U"┼╬╪╫", 'n'}, {U"░▒▓█▄▀▌▐■", 'a'}, {U"·∙•", '~'},  {U"°", 'f'},    {U"±", 'g'},
    {U"↑▲", '-'},   {U"↓▼", '.'},        {U"←◄", ','},   {U"→►", '+'},
});

bool set_utf8_locale(const char* name) {
    return std::setlocale(LC_CTYPE, name) != nullptr && std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

// Writes a no-break space, two bytes in UTF-8, and asks where the cursor is. A terminal that does not
// answer is taken to be like nearly all others.
bool terminal_reads_utf8(KeyQueue& queue) {
    constexpr int kColumnAfterTwoCharacters = 3;
    const auto position = ask_terminal(queue, "\r\xC2\xA0\x1B[6n\r\x1B[K", 'R');
    return !position || position->parameter(1) != kColumnAfterTwoCharacters;
}

// tmux itself always reads UTF-8. But started with LANG unset it sends none to its own terminal, and puts
// underscores for some corners of the frames.
bool tmux_withholds_utf8() {
    if (std::getenv("TMUX") == nullptr) return false;
    std::FILE* answer = popen("tmux display-message -p '#{client_utf8}' </dev/null 2>/dev/null", "r");
    if (answer == nullptr) return false;
    const bool withholds = std::fgetc(answer) == '0';
    pclose(answer);
    return withholds;
}

}  // namespace

CharacterSet choose_character_set(KeyQueue& queue) {
    if (set_utf8_locale("")) return CharacterSet::Unicode;

    // An unset LANG says nothing about the terminal, so the terminal itself is asked.
    const bool unicode = !tmux_withholds_utf8() && terminal_reads_utf8(queue) && set_utf8_locale("C.UTF-8");
    return unicode ? CharacterSet::Unicode : CharacterSet::LineDrawing;
}

PlainShape plain_shape(char32_t shape) {
    if (shape >= U' ' && shape <= U'~') return {static_cast<char>(shape)};
    if (is_braille(shape)) return {shape == kFirstBraille ? ' ' : '*'};
    for (const Likeness& likeness : kLikenesses) {
        if (likeness.shapes.find(shape) != std::u32string_view::npos) return {likeness.line_character, true};
    }
    return {'?'};
}

}  // namespace zqr::platform
