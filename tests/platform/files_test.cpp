/*
 * Pins down how drive-style paths map onto host files. The path rules are checked as a table, and
 * the file calls are then tried on real files whose names differ in case.
 */
#include "platform/files.h"

#include <filesystem>

#include "platform/dos_path.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using namespace platform;

TEST(DosPath, FollowsTheRulesOfTheDrive) {
    // A drive letter and a leading separator both lead to the working directory. Names are cut to
    // eight and three characters and lose their blanks; a .. may cancel a part but not climb above
    // the root.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"C:\\DATA\\TICLIST.IDX", "./DATA/TICLIST.IDX"},
        {"\\DATA\\TICLIST.IDX", "./DATA/TICLIST.IDX"},
        {"DATA\\TICLIST.IDX", "./DATA/TICLIST.IDX"},
        {"/etc/passwd", "./etc/passwd"},
        {"PORTFOLIOS\\ABCDEFpcr.hstx", "./PORTFOLI/ABCDEFpc.hst"},
        {"PFTAB   .IDX", "./PFTAB.IDX"},
        {"A\\..\\B", "./B"},
        {"..\\B", std::nullopt},
        {"A\\..\\..\\B", std::nullopt},
        {"DATA\\...DTA", std::nullopt},
        {"DATA\\.IDX", std::nullopt},
        {"DATA\\A?B.DTA", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [dos, host] : cases) EXPECT_EQ(normalise_path(dos), host) << dos;
}

using PlatformFiles = SuiteTest;

TEST_F(PlatformFiles, AreCreatedAsSpelledAndFoundInAnyCase) {
    // The temporary File is closed at the end of this statement, before the other spelling opens
    // the same file again.
    EXPECT_GE(File("options\\Rate.dat", OpenMode::UpdateOrCreate).handle(), kFirstFileHandle);
    EXPECT_TRUE(std::filesystem::exists("OPTIONS/Rate.dat"));

    File again("OPTIONS\\RATE.DAT", OpenMode::UpdateOrCreate);
    ASSERT_EQ(again.write_at(2, fil_bytes_of("ab")), SysError::None);
    EXPECT_EQ(file_bytes("options\\rate.dat"), "\0\0ab"s);
    EXPECT_FALSE(std::filesystem::exists("OPTIONS/RATE.DAT"));
}

TEST_F(PlatformFiles, ReportTheCodesThatCallersTest) {
    write_file("A", "a");
    write_file("B", "b");
    EXPECT_EQ(File("MISSING", OpenMode::Update).open_error(), SysError::NotFound);
    EXPECT_EQ(File("NOWHERE\\A", OpenMode::Replace).open_error(), SysError::NotFound);
    EXPECT_EQ(File("A", OpenMode::Read).write_at(0, fil_bytes_of("x")), SysError::BadHandle);
    // The file B already answers to the name b, so the rename is refused until that file is
    // deleted.
    EXPECT_EQ(rename_file("A", "b"), SysError::AlreadyExists);
    EXPECT_EQ(delete_file("b"), SysError::None);
    EXPECT_EQ(rename_file("a", "B"), SysError::None);
    EXPECT_EQ(file_bytes("B"), "a");
    EXPECT_FALSE(find_file("OPTIONS"));
}

}  // namespace
}  // namespace zqr::test
