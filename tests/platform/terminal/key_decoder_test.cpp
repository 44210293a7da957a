/*
 * Feeds terminal input to the decoder and its queue and compares the keys that come out. A table
 * of byte sequences covers what must be recognised; the other tests cover what is dropped, handed
 * over as a reply or given up after a silence. The tests pass the time in themselves, so none of
 * them has to wait.
 */
#include "platform/terminal/key_decoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "platform/terminal/key_queue.h"

namespace zqr::test {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using namespace std::string_view_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Spellings {
    Key key;
    std::vector<std::string_view> sequences;
};

// The modifier number in these sequences is one more than its bits: 2 is Shift and 5 is Ctrl. So
// 133 is 1 + 4 + 128, Ctrl with Num Lock on, and must still give Ctrl-Backspace.
const std::vector<Spellings> spellings = {
    {key_for('a'), {"a", "\033[97u"}},
    {key_for('A'), {"A", "\033[27;2;65~", "\033[97;2u", "\033[97:65;2u"}},
    {Key::Plus, {"+", "\033[27;2;43~", "\033Ok"}},
    {Key::Enter, {"\r", "\033OM", "\033[27;2;13~"}},
    {Key::Esc, {"\033[27u"}},
    {Key::Backspace, {"\b", "\x7F", "\033[27;5;104~", "\033[27;2;127~", "\033[127u"}},
    {Key::CtrlBackspace, {"\033[19~", "\033[27;5;8~", "\033[27;5;127~", "\033[127;5u", "\033[127;133u"}},
    {Key::CtrlEnter, {"\n", "\033[27;5;106~", "\033[27;5;13~", "\033[13;5u"}},
    {Key::CtrlBreak, {"\003", "\033[27;5;99~"}},
    {Key::CtrlS, {"\023", "\033[115;5u"}},
    {Key::F1, {"\033OP", "\033[11~", "\033[[A"}},
    {Key::Up, {"\033[A", "\033OA", "\033[1;2A"}},
    {Key::Down, {"\033[B", "\033OB"}},
    {Key::Right, {"\033[C", "\033OC"}},
    {Key::Left, {"\033[D", "\033OD"}},
    {Key::Home, {"\033[H", "\033OH", "\033[1~", "\033[7~"}},
    {Key::End, {"\033[F", "\033OF", "\033[4~", "\033[8~"}},
    {Key::Ins, {"\033[2~"}},
    {Key::Del, {"\033[3~"}},
    {Key::PgUp, {"\033[5~"}},
    {Key::PgDn, {"\033[6~"}},
    {Key::CtrlRight, {"\033[1;5C", "\033O5C", "\033Oc"}},
    {Key::CtrlLeft, {"\033[1;5D", "\033Od"}},
    {Key::CtrlHome, {"\033[1;5H", "\033[1;5~", "\033[7^"}},
    {Key::CtrlEnd, {"\033[1;5F", "\033[4;5~", "\033[8^"}},
    {Key::CtrlPgUp, {"\033[5;5~", "\033[5^"}},
    {Key::CtrlPgDn, {"\033[6;5~", "\033[6^"}},
};

TEST(KeyDecoder, KnowsEveryDialectEvenByteByByte) {
    for (const auto& [key, sequences] : spellings) {
        for (const std::string_view sequence : sequences) {
            SCOPED_TRACE(::testing::PrintToString(sequence));
            KeyQueue queue;
            // The sequence comes once whole and once byte by byte at the same instant, so an
            // unfinished prefix has to wait and not turn into keys. No deadline may remain
            // afterwards.
            queue.add_bytes(sequence, {});
            for (const char byte : sequence) queue.add_bytes({&byte, 1}, {});
            EXPECT_THAT(queue.keys, ElementsAre(key, key));
            EXPECT_FALSE(queue.deadline());
        }
    }
}

TEST(KeyDecoder, DropsWhatItDoesNotKnowAsAWhole) {
    // The sv suffix keeps the lone NUL, which a plain literal would turn into an empty text. The z
    // that follows shows that no part of a sequence comes through as a key or swallows the next
    // byte.
    for (const std::string_view sequence :
         {"\033[99~"sv, "\033[~"sv, "\033[200~"sv, "\033[<0;12;5M"sv, "\033[12;40R"sv, "\033[?1;2$y"sv,
          "\033[3$"sv, "\033[99999999999999999999999~"sv, "\033P>|name 1.0\033\\"sv, "\033]11;rgb:0/0/0\a"sv,
          "\033y"sv, "\033[1;3A"sv, "\xC3\xA9"sv, "\0"sv,
          // None of these may pass for Ctrl-Backspace.
          "\033\x7F"sv, "\033[19;2~"sv, "\033[27;7;127~"sv, "\033[27;6;63~"sv, "\033[3;5~"sv}) {
        KeyQueue queue;
        queue.add_bytes(std::string(sequence) + "z", {});
        EXPECT_THAT(queue.keys, ElementsAre(key_for('z'))) << ::testing::PrintToString(sequence);
    }
}

TEST(KeyDecoder, HandsOverAReply) {
    const DecodedInput input = decode_input("\033[?62;4;22cx");
    EXPECT_EQ(input.length, 11U);
    EXPECT_FALSE(input.key);
    ASSERT_TRUE(input.reply);
    EXPECT_EQ(input.reply->marker, '?');
    EXPECT_THAT(input.reply->parameters, ElementsAre(62, 4, 22));
    EXPECT_EQ(input.reply->final, 'c');
}

TEST(KeyQueue, TakesALoneEscapeForTheKeyAfterAMoment) {
    const Instant start;
    KeyQueue queue;
    queue.add_bytes("\033", start);
    // An escape byte may still begin a sequence: 5 ms are too short to decide, 50 ms settle it as
    // the key.
    queue.note_silence(start + 5ms);
    EXPECT_THAT(queue.keys, IsEmpty());
    queue.note_silence(start + 50ms);
    EXPECT_THAT(queue.keys, ElementsAre(Key::Esc));
}

TEST(KeyQueue, KeepsEscApartFromTheKeysAfterIt) {
    KeyQueue queue;
    // One escape with a letter is dropped as an unknown sequence, like the one with y above, but
    // after two escapes the n has to survive.
    queue.add_bytes("\033\033", {});
    queue.add_bytes("n", {});
    EXPECT_THAT(queue.keys, ElementsAre(Key::Esc, Key::Esc, key_for('n')));
}

TEST(KeyQueue, GivesUpASequenceThatIsCutOff) {
    const Instant start;
    KeyQueue queue;
    // The escape in the middle ends the first fragment, and Down is still read. The silence drops
    // the second fragment, so that the later A is a letter and not its final byte.
    queue.add_bytes("\033[1;\033[B\033[1;", start);
    queue.note_silence(start + 1s);
    queue.add_bytes("A", start + 2s);
    EXPECT_THAT(queue.keys, ElementsAre(Key::Down, key_for('A')));
}

TEST(KeyQueue, RecoversFromRandomBytes) {
    // The literal is split after the hex escape, which would otherwise take the digits that follow
    // as its own.
    constexpr std::string_view kAlphabet =
        "\033\033\033[[O]P;;:?$^~u\\\a\xFF"
        "0123456789AMRk";
    std::mt19937 random(1);
    KeyQueue queue;
    for (int round = 0; round < 5000; ++round) {
        std::string noise(12, ' ');
        for (char& byte : noise) byte = kAlphabet[random() % kAlphabet.size()];
        queue.add_bytes(noise, {});
        // Noise can end inside an open sequence or string. The silence has to close it, or the
        // bytes of the next key would be taken for its continuation.
        queue.note_silence(Instant{} + 1s);
        queue.keys.clear();
        queue.add_bytes("\033[A", {});
        ASSERT_THAT(queue.keys, ElementsAre(Key::Up));
    }
}

}  // namespace
}  // namespace zqr::test
