// The report preparation program: where it hands over to, and its indexes as an outside reader sees them.

#include <cstdlib>
#include <filesystem>
#include <map>

#include "lib/files/file_access.h"
#include "platform/dos_path.h"
#include "reports/report_tables.h"
#include "tests/support/report_fixture.h"
#include "tests/support/sample_data.h"
#include "tests/support/suite_test.h"
#include "tests/support/terminal_session.h"

namespace zqr::test {
namespace {

using namespace reports;

// Runs a command without a terminal, and expects it to succeed.
std::string output_of(const std::string& command) {
    // Input comes from /dev/null, so a program that needs a terminal cannot get one. Each call
    // overwrites OUTPUT, and the result is zero only if the command ended normally with status 0.
    EXPECT_EQ(std::system((command + " < /dev/null > OUTPUT").c_str()), 0) << command;
    return file_bytes("OUTPUT");
}

// Each test starts with linked programs and written tables, because the program stops with a file
// error when the detail table is gone.
class ReportsProgram : public SuiteTest {
protected:
    ReportsProgram() {
        link_programs();
        write_report_tables({{}});
    }

    // The next programs only say how they were started.
    static void replace_next_programs() {
        for (const char* program : {"ZQR.EXE", "ZQRMOD6A.EXE"}) {
            // Removing the entry first matters if it is a link: writing through it would change
            // the program it points to.
            std::filesystem::remove(program);
            // With IFS set to a comma, $* joins the arguments with commas, so the split between
            // them is visible: T 864 a b prints as (T,864,a,b).
            write_file(program, "#!/bin/sh\nIFS=,\necho \"${0##*/}($*)\"\n");
            std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        }
    }

    // What is left on the screen after a run that stops at one window.
    static std::string run_past_window(const std::string& arguments, std::string_view window_text) {
        TerminalSession session("./ZQRMOD3.EXE " + arguments);
        EXPECT_EQ(session.wait_for(window_text).type(" ").exit_status(), 0);
        session.expect_terminal_restored();
        std::string screen = session.screen();
        std::erase(screen, '\n');
        return screen;
    }
};

TEST_F(ReportsProgram, PassesTheRequestToTheGeneratorAndNeedsNoTerminal) {
    replace_next_programs();
    // The code decides how many arguments go on: 850 drops both extra ones, while 865 passes two
    // of three.
    const std::pair<std::string, std::string> cases[] = {
        {"T 849", "T,849"},         {"X 850 a b", "X,850"},       {"T 851", "T,851"},
        {"T 864 a b", "T,864,a,b"}, {"X 865 a b c", "X,865,a,b"}, {"T 866", "T,866"},
    };
    for (const auto& [arguments, passed] : cases) {
        EXPECT_EQ(output_of("./ZQRMOD3.EXE " + arguments), "ZQRMOD6A.EXE(" + passed + ")\n");
    }
}

TEST_F(ReportsProgram, RefusesOtherCallersAndCodes) {
    // Covers a missing caller, a missing code, an unknown caller and codes outside the accepted
    // ones. The refusal still ends with status 0, which output_of checks.
    for (const std::string arguments : {"", "T", "Q 849", "T 852", "X 863"}) {
        EXPECT_EQ(output_of("./ZQRMOD3.EXE " + arguments), "Please type VAZO <CR> to Start QMX Zanquorel\n");
    }
    // The request is checked before any work starts, so no index may have been created.
    EXPECT_FALSE(fil_exists(rpt_file_path(ReportFile::AccountIndex)));
}

TEST_F(ReportsProgram, AFailedRebuildLeadsBackToTheMenuOrEnds) {
    replace_next_programs();
    // Without the detail table the rebuild cannot succeed, and the generator must not be started.
    fil_delete(rpt_file_path(ReportFile::DetailTable));
    // A T request goes back to the menu, with a code that may differ from the one received (865
    // becomes 1296) and with 0 in place of the extra arguments. An X request has no menu to return
    // to and just ends.
    const std::pair<std::string, std::string> cases[] = {
        {"T 849", "ZQR.EXE(T,849)"},
        {"T 864 a b", "ZQR.EXE(T,864,0)"},
        {"T 865 a b", "ZQR.EXE(T,1296,0)"},
        {"T 866 a b", "ZQR.EXE(T,1392,0)"},
        {"X 850", ""},
    };
    for (const auto& [arguments, next] : cases) {
        EXPECT_EQ(run_past_window(arguments, "FILE OPEN ERROR"), next);
    }
}

TEST_F(ReportsProgram, AGeneratorThatDoesNotStartLeadsBackToTheMenuOrEnds) {
    replace_next_programs();
    // This has to follow replace_next_programs, which would overwrite the file again. The tables
    // are intact here, so the failure comes from the start of the generator and not from the
    // rebuild.
    write_file("ZQRMOD6A.EXE", "no program");
    EXPECT_EQ(run_past_window("T 865 a b", "FUNCTION ERROR"), "ZQR.EXE(T,1296,0)");
    EXPECT_EQ(run_past_window("X 849", "FUNCTION ERROR"), "");
}

TEST_F(ReportsProgram, TheStandInShowsTheRequestAndReturnsToTheMenu) {
    // The tables written by the constructor are removed before the sample is loaded, so the run
    // cannot rely on them.
    fil_delete(rpt_file_path(ReportFile::HeaderTable));
    fil_delete(rpt_file_path(ReportFile::DetailTable));
    load_sample();

    TerminalSession session("./ZQR.EXE");
    // Here the real programs are linked, so the request passes from the menu through the report
    // program to the generator and back.
    session.wait_for("Main Menu").type("k").wait_for("Request: T 864 0 0").wait_for("Zovozi Dazeviv Reports");
    session.type(" ").wait_for("Main Menu").type("j").wait_for("Request: T 849");
    EXPECT_THAT(session.screen(), Not(HasSubstr("Output Bundled Reports")));
    EXPECT_EQ(session.type(" ").wait_for("Main Menu").press("Escape").exit_status(), 0);

    // An X request gives the same answer as plain text, without a terminal or a key press.
    EXPECT_EQ(output_of("./ZQRMOD3.EXE X 850"),
              "Request: X 850\nPrinting reports is not part of this suite.\n");
}

// A line for each entry: the key, a blank and the record number.
std::string expected_listing(const std::vector<DetailRow>& rows, std::string (*key_of)(const DetailRow&),
                             bool unique) {
    // The multimap sorts by key and keeps equal keys in the order they were added, so duplicates
    // are listed by rising record number.
    std::multimap<std::string, int> entries;
    int record = 0;
    for (const DetailRow& row : rows) {
        ++record;
        // A unique index keeps the first row of a key, but skipped rows still use up a number:
        // keys A, A, B give "A 1" and "B 3", and without unique also "A 2".
        if (!unique || !entries.contains(key_of(row))) entries.emplace(key_of(row), record);
    }
    std::string listing;
    for (const auto& [key, number] : entries) listing += key + ' ' + std::to_string(number) + '\n';
    return listing;
}

TEST_F(ReportsProgram, AnOutsideReaderListsEveryIndexCompletelyAndInOrder) {
    using enum ReportFile;
    using Row = const DetailRow&;
    // Each entry pairs an index file with the way its key is put together from a row and whether a
    // repeated key is dropped.
    const struct {
        ReportFile file;
        std::string (*key_of)(Row);
        bool unique;
    } indexes[] = {
        {AccountIndex, [](Row row) { return row.account; }, true},
        {TransactionIndex, [](Row row) { return row.account + row.transaction; }, false},
        {SellIndex, [](Row row) { return row.sell + row.account + row.transaction; }, false},
        {OwnerIndex, [](Row row) { return row.owner + row.account + row.ticker; }, true},
        {TickerIndex, [](Row row) { return row.ticker + row.account; }, true},
    };
    // 650 rows fill two levels of the transaction index to the brim; 5,000 give the owner index four.
    for (const int count : {0, 650, 651, 5000}) {
        // The same rows fill the tables and the expected listing, so any difference comes from the
        // index. With 0 rows the listing must be empty.
        const std::vector<DetailRow> rows = scattered_detail_rows(count);
        write_report_tables(rows);
        // The text is not needed, but output_of still checks that the rebuild succeeded. It has to
        // run after the tables are written and before the indexes are read.
        output_of("./ZQRMOD3.EXE X 849");
        for (const auto& [file, key_of, unique] : indexes) {
            // The reader is a separate command that knows nothing of the suite's own file names,
            // so it needs the resolved path.
            const std::string path = platform::resolve_path(rpt_file_path(file)).value();
            // Comparing the complete text catches missing, extra and misplaced entries alike.
            EXPECT_EQ(output_of("index_dump --tag=key " + path), expected_listing(rows, key_of, unique))
                << path << " of " << count << " rows";
        }
    }
}

}  // namespace
}  // namespace zqr::test
