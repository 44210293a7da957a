/*
 * Compiles small message sources given as strings. One test encodes the result and compares chosen
 * byte ranges of the file, the other checks that each faulty source is reported with its reason.
 */
#include "messages/message_compiler.h"

#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using messages::msg_compile;

// The number 64 is chosen for its place: message 2 has its eight bytes at offset 8, so 63 such
// entries end at 504, and number 64 is found at 512, in the next block.
TEST(MessageCompiler, WritesTheDirectoryAndTheRecords) {
    const auto [messages, problems] = msg_compile(
        "# Two messages.\n"
        ".window 3 1 fit 34 across\n"
        ".message 2 Hi\n"
        "one\n\ntwo\n\n"
        ".message 64\n"
        "bare\n");
    ASSERT_THAT(problems, IsEmpty());
    const std::string file = as_text(hlp_encode_file(messages));

    ASSERT_EQ(file.size(), 4 * kPageSize);
    EXPECT_EQ(file.substr(8, 8), hex("03 00 03 03 07 01 22 03"));
    EXPECT_EQ(file.substr(506, 6), hex("05 00 00 00 02 00"));
    EXPECT_EQ(file.substr(512, 8), hex("04 00 01 03 05 01 22 03"));
    // The s suffix keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(file.substr(1024, 37), "\0\0^\x14                 Hi ^\3one^\0\\\3two~"s);
    EXPECT_EQ(file.substr(1536, 9), "\0\0|\4bare~"s);
}

TEST(MessageCompiler, RefusesWhatWouldNotShow) {
    const std::string window = ".window 3 1 5 14 single\n";
    const std::pair<std::string, std::string_view> cases[] = {
        {window + ".message 1 T\n12345678901", "longer than the window's 10"},
        {window + ".message 1 A long title\nx", "title does not fit"},
        {window + ".message 1\nx\ny", "more lines"},
        {window + ".message 1 T\ncaf\xC3\xA9", "ASCII"},
        {window + ".message 1 T\n", "no text"},
        {window + ".message 1 T\nx\n.message 1 T", "number of its own"},
        {".window 3 1 24 14 single", "does not fit the screen"},
        {".window 3 1 9 14 dotted", "expected"},
        {".message 1 T", "needs a window"},
    };
    for (const auto& [source, reason] : cases) {
        const auto problems = msg_compile(source).problems;
        // Exactly one problem is expected, so a source must be wrong in a single way and one
        // mistake must not draw further reports. The repeated ".message 1 T" has no text either,
        // yet counts once.
        ASSERT_EQ(problems.size(), 1U) << source;
        EXPECT_THAT(problems[0].reason, HasSubstr(reason));
    }
}

}  // namespace
}  // namespace zqr::test
