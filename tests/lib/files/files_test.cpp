/*
 * Checks how numbers and texts become bytes, and how files are opened, changed and logged to. The
 * first two tests use byte arrays; the others work on real files and mostly compare their bytes.
 * Checks and keys for an error window are queued on the console before the call, because the call
 * itself uses them up while it waits.
 */
#include <sys/resource.h>

#include "lib/files/error_log.h"
#include "lib/files/file_change.h"
#include "lib/files/file_handle.h"
#include "tests/support/file_fault.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

// The high byte is the value divided by 256, rounded toward zero: -300 gives D4 and FF. When the
// high byte is negative, reading counts the low one as low - 256, so -256 + (212 - 256) is -300
// again. Two values do not survive: -1 has a high byte of 0 and reads as 255, and -256 reads as
// -512.
TEST(FileBytes, SignedWordSplitsByTruncatingDivision) {
    struct Case {
        int value;
        std::string_view bytes;
        int read_back;
    };
    const Case cases[] = {{5553, "B1 15", 5553},
                          {-1, "FF 00", 255},
                          {-300, "D4 FF", -300},
                          {-9999, "F1 D9", -9999},
                          {-256, "00 FF", -512}};
    for (const Case& c : cases) {
        std::array<std::byte, 2> word{};
        fil_put_word(word, 0, c.value);
        EXPECT_EQ(as_text(word), hex(c.bytes));
        EXPECT_EQ(fil_get_signed_word(word, 0), c.read_back);
    }
}

TEST(FileBytes, NumbersAndTextsAreLittleEndianAndPadded) {
    std::array<std::byte, 22> bytes{};
    fil_put_int32(bytes, 0, -2);
    // Kept as hundredths in three bytes: 1234.56 becomes 123456, hex 01E240, low byte first.
    fil_put_packed3(bytes, 4, 1234.56);
    fil_put_double(bytes, 7, 1.5);
    // Only ABC fits, with no zero after it, so the text read from 15 runs on into Z.
    fil_put_padded_text(bytes, 15, 3, "ABCDE");
    fil_put_padded_text(bytes, 18, 4, "Z");
    EXPECT_EQ(as_text(bytes), hex("FE FF FF FF 40 E2 01 00 00 00 00 00 00 F8 3F 41 42 43 5A 00 00 00"));
    EXPECT_EQ(fil_get_int32(bytes, 0), -2);
    EXPECT_EQ(fil_get_packed3(bytes, 4), 1234.56F);
    EXPECT_EQ(fil_get_double(bytes, 7), 1.5);
    EXPECT_EQ(fil_get_text(bytes, 15, 7), "ABCZ");
}

using Files = SuiteTest;

TEST_F(Files, AMissingFileIsShownUnlessQuiet) {
    const File missing("DATA\\NONE.DAT", OpenMode::Read);
    EXPECT_EQ(fil_check_open(missing, "DATA\\NONE.DAT", Quiet::Yes), OpenStatus::NotFound);

    console.then(shows("FILE OPEN ERROR - DATA\\NONE.DAT"));
    console.then([] { EXPECT_EQ(screen_at(10, 26, 28), "File or path name not found."); }).press(Key::Space);
    EXPECT_EQ(fil_check_open(missing, "DATA\\NONE.DAT"), OpenStatus::Failed);
    EXPECT_EQ(screen_row(10), "");
}

TEST_F(Files, RecordsLieByNumberAndReadAsZerosBeyondTheEnd) {
    File file("PAGES", OpenMode::Replace);
    Page page;
    page.fill(std::byte{7});
    // Pages count from 1, so page 70 starts at 69 * 512 = 35328.
    ASSERT_TRUE(fil_write_page(file, 70, page));
    EXPECT_EQ(file.size(), 35328 + 512);
    EXPECT_FALSE(fil_read_page(file, 71, page));
    EXPECT_EQ(page, Page{});

    FileHandle handle;
    ASSERT_EQ(fil_handle_open(handle, "PAGES", OpenMode::Read), SysError::None);
    ASSERT_EQ(fil_handle_seek(handle, -2, SeekFrom::End), SysError::None);
    EXPECT_EQ(fil_handle_read(handle, page).count, 2U);
    EXPECT_EQ(fil_handle_close(handle), SysError::None);
}

TEST_F(Files, AShortWriteIsOutOfDiskSpace) {
    File file("PAGES", OpenMode::Replace);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The first 100 of the page's 512 bytes still fit, so the system returns a short count. The
    // hard limit stays, or the soft one could not be raised again.
    const rlimit small{100, limit.rlim_max};

    setrlimit(RLIMIT_FSIZE, &small);
    console.then([&] { setrlimit(RLIMIT_FSIZE, &limit); });
    console.then(shows("FILE ACCESS ERROR - OUT OF DISK SPACE")).press(Key::Space);
    EXPECT_FALSE(fil_write_page(file, 1, Page{}));
}

TEST_F(Files, AChangeToTwoFilesIsMadeWholeOrNotAtAll) {
    write_file("A", "aabb");
    write_file("B", "ccd");
    File a("A", OpenMode::Update);
    File b("B", OpenMode::Update);
    const auto change_both = [&] {
        FileChange first(a);
        FileChange second(b);
        // Positions count pieces of the written length from 1. Piece 4 of two bytes lies at offset
        // 6, so A grows to eight bytes with zeros at 4 and 5.
        first.write(1, fil_bytes_of("11"));
        first.write(4, fil_bytes_of("44"));
        second.write(1, fil_bytes_of("55"));
        second.write(2, fil_bytes_of("66"));
        return FileChange::commit_together(std::array{&first, &second});
    };
    // Four pieces are queued, and the fault strikes at a later write in each round. It ends with
    // its scope, so the change after the loop can succeed.
    for (int n = 1; n <= 4; ++n) {
        const FileFault fault(n);
        console.then(shows("OUT OF DISK SPACE")).press(Key::Space);
        EXPECT_FALSE(change_both());
        EXPECT_EQ(file_bytes("A") + file_bytes("B"), "aabbccd") << n;
    }
    EXPECT_TRUE(change_both());
    // Split in two because \0 followed by 44 would be read as the octal escape \044.
    EXPECT_EQ(file_bytes("A") + file_bytes("B"), "11bb\0\0"s + "445566");
}

TEST_F(Files, ASmallFileKeepsOrCutsItsTailAndSurvivesAFailure) {
    write_file("RATE", "10.25");
    ASSERT_TRUE(fil_write_start("RATE", fil_bytes_of("ab"), OldTail::Keep));
    EXPECT_EQ(file_bytes("RATE"), "ab.25");
    ASSERT_TRUE(fil_write_start("RATE", fil_bytes_of("4.30"), OldTail::Cut));
    EXPECT_EQ(file_bytes("RATE"), "4.30");

    const FileFault fault(1);
    console.press(Key::Space);
    EXPECT_FALSE(fil_write_start("NEW", fil_bytes_of("x"), OldTail::Cut));
    EXPECT_FALSE(fil_exists("NEW"));
}

TEST_F(Files, TheErrorLogWrapsLongEntries) {
    const DayNumber day = date(1991, 12, 31);
    // Wrapped lines are indented by the width of the source label: 17 for the default source, 10
    // for Reports.
    const std::string indent(17, ' ');
    fil_append_error_log({.ticker = "XYZ", .day = day, .message = "ticker not found - Ignored"});
    fil_append_error_log({.day = day, .message = std::string(52, 'm')});
    fil_append_error_log(
        {ErrorLogSource::Reports, "", day, std::string(50, 'a') + " bb " + std::string(20, 'c') + " end"});
    fil_append_log_line("plain");
    EXPECT_EQ(file_bytes("COMM.ER"),
              "Zovozi Dazeviv:  XYZ 12/31/91 ticker not found - Ignored\r\n"
              "Zovozi Dazeviv:  12/31/91 \r\n" +
                  indent + std::string(52, 'm') +
                  "\r\n"
                  "Reports:  12/31/91 \r\n          " +
                  std::string(50, 'a') + " bb " + std::string(20, 'c') +
                  " \r\n"
                  "          end\r\n"
                  "plain\r\n");
}

}  // namespace
}  // namespace zqr::test
