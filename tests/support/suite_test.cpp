/*
 * Gives tests a fixture that scripts keys on the in-memory console, and free functions that read
 * the screen and files as text. The steps made by shows and shows_help look at the screen when
 * they are run, not when they are scripted. Screen functions take a new picture on each call and
 * turn its glyphs into UTF-8. File functions resolve the programs' paths first and report a
 * failure without ending the test.
 */
#include "tests/support/suite_test.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "lib/help/help.h"
#include "platform/dos_path.h"
#include "platform/terminal/braille_picture.h"

namespace zqr::test {
namespace {

// The Escs that a program gets to find its way out once its script has ended.
constexpr int kEscapesAllowed = 100;

// Every glyph that the suite shows lies in Unicode's basic plane: three bytes at most.
void append_utf8(std::string& text, char32_t glyph) {
    const auto append = [&text](char32_t byte) { text += static_cast<char>(byte); };
    if (glyph < 0x80) {
        append(glyph);
        return;
    }
    if (glyph < 0x800) {
        // Two bytes: U+00E9 becomes C3 A9.
        append(0xC0 | glyph >> 6);
    } else {
        // Three bytes: U+2500 becomes E2 94 80.
        append(0xE0 | glyph >> 12);
        append(0x80 | (glyph >> 6 & 0x3F));
    }
    append(0x80 | (glyph & 0x3F));
}

using platform::Glyph;
using platform::Picture;

Picture shown_picture() {
    const platform::GraphicsAdapter& adapter = platform::graphics_adapter();
    return adapter.mode() ? platform::braille_picture(adapter) : platform::text_picture(platform::display());
}

std::string text_of(std::span<const Glyph> glyphs) {
    std::string text;
    for (const Glyph& glyph : glyphs) append_utf8(text, glyph.shape);
    return text;
}

std::string trimmed_text_of(const Picture::Row& row) {
    const std::string text = text_of(row);
    // For a blank row the search gives npos, and npos + 1 wraps to 0, so the text is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

SuiteTest::SuiteTest() {
    // Just the first request beyond the script reports a failure. Esc is then given up to 100
    // times so that the program can leave its screens; the next request aborts, as a program that
    // ignores Esc would otherwise hang the run.
    console.set_key_source([escapes = 0]() mutable {
        if (escapes == 0) {
            ADD_FAILURE() << "The program waits for a key beyond its script:\n" << screen_text();
        }
        if (++escapes > kEscapesAllowed) std::abort();
        return Key::Esc;
    });
}

SuiteTest::~SuiteTest() {
    EXPECT_TRUE(console.script_finished()) << "Part of the script is left over:\n" << screen_text();
}

std::function<void()> SuiteTest::shows(std::string text) {
    return [text = std::move(text)] {
        const std::string screen = screen_text();
        EXPECT_TRUE(screen.find(text) != std::string::npos) << '"' << text << "\" is not on the screen:\n"
                                                            << screen;
    };
}

std::function<void()> SuiteTest::shows_help(HelpId id) {
    return [id] {
        const std::optional<HelpMessage> message = hlp_find_message(id);
        ASSERT_TRUE(message && message->lines.size() > 1) << "Message " << id.number() << " has no text";
        shows(message->lines[1].text)();
    };
}

std::string screen_text() {
    std::string text;
    for (const Picture::Row& row : shown_picture().rows) text += trimmed_text_of(row) + '\n';
    return text;
}

std::string screen_row(int row) {
    return trimmed_text_of(shown_picture().rows[row]);
}

std::string screen_at(int row, int col, int width) {
    return text_of(std::span<const Glyph>(shown_picture().rows[row]).subspan(col, width));
}

ColourPair colours_at(int row, int col) {
    const int attribute = shown_picture().rows[row][col].attribute;
    // The low four bits are one colour, bits 4 to 6 the other and bit 7 the blinking: 0x9E gives
    // 14 and 1, blinking.
    const ColourPair steady{attribute & 0x0F, attribute >> 4 & 0x07};
    return (attribute & 0x80) != 0 ? steady.blinking() : steady;
}

std::string file_bytes(std::string_view path) {
    // A path that does not resolve becomes an empty one, which fails to open; the result is then
    // an empty string.
    const std::ifstream file(platform::resolve_path(path).value_or(""), std::ios::binary);
    EXPECT_TRUE(file.is_open()) << path << " is missing";
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void write_file(std::string_view path, std::string_view bytes) {
    std::ofstream file(platform::resolve_path(path).value_or(""), std::ios::binary);
    EXPECT_TRUE(file << bytes << std::flush) << path << " cannot be written";
}

void patch_file(std::string_view path, std::size_t offset, std::string_view bytes) {
    // Bytes are overwritten, not inserted. A patch that runs past the end makes the file longer,
    // but one that starts beyond the end makes replace throw.
    write_file(path, file_bytes(path).replace(offset, bytes.size(), bytes));
}

std::string hex(std::string_view digits) {
    std::istringstream words{std::string(digits)};
    std::string bytes;
    // setw(2) ends the word after two characters and holds for one reading, hence its place in the
    // loop: 01A0 ff is read as 01, A0 and ff.
    for (std::string pair; words >> std::setw(2) >> pair;) {
        bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
    }
    return bytes;
}

std::string as_text(ConstBytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

CommandLine command_line(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "PROGRAM");
    return {static_cast<int>(arguments.size()), arguments.data()};
}

DayNumber date(int year, int month, int day) {
    // The calendar takes the day first and the year last.
    return day_from_date(day, month, year);
}

}  // namespace zqr::test
