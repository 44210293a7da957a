/*
 * Starts small programs through start_program, which comes back to its caller only with the reason
 * for a failure.
 */
#include "platform/process.h"

#include <filesystem>

#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

namespace fs = std::filesystem;
using platform::start_program;
using platform::SysError;

class ProcessTest : public SuiteTest {
protected:
    static void write_program(const char* name, std::string_view bytes) {
        write_file(name, bytes);
        fs::permissions(name, fs::perms::owner_all);
    }
};

TEST_F(ProcessTest, ReplacesTheProgramAndSplitsTheArgumentsWithoutAShell) {
    write_program("NEXT.EXE", "#!/bin/sh\nprintf '<%s>' \"$@\" > ARGS\nexit 7\n");
    // A successful start replaces the calling process, so it runs in the child of a death test.
    // The 7 is the script's own exit code, and ARGS shows that runs of blanks separate once while
    // ;$HOME and * stay as typed.
    EXPECT_EXIT(start_program("next.exe", " T  432 ;$HOME *"), ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(file_bytes("ARGS"), "<T><432><;$HOME><*>");
}

TEST_F(ProcessTest, TellsWhyAProgramDoesNotStart) {
    write_program("DOS.EXE", "MZ not for this machine");
    write_file("PLAIN.EXE", "#!/bin/sh\n");
    EXPECT_EQ(start_program("DOS.EXE", ""), SysError::NotExecutable);
    // This file was written without the execute permission that write_program grants.
    EXPECT_EQ(start_program("PLAIN.EXE", ""), SysError::NotExecutable);
    EXPECT_EQ(start_program("false", ""), SysError::NotFound);  // the search path is not used
}

}  // namespace
}  // namespace zqr::test
