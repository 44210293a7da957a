// Every main path, with its n-th write failing, for some n spread over all its writes.
// ZQR_SOAK multiplies how many are tried; 200 is enough for every n.

#include <algorithm>
#include <limits>
#include <set>

#include "lib/text/text.h"
#include "optmodel/option_list.h"
#include "optmodel/ticker_list.h"
#include "pfstore/account.h"
#include "pfstore/transaction.h"
#include "tests/suite/main_paths.h"
#include "tests/support/file_fault.h"
#include "tests/support/index_check.h"
#include "tests/support/snapshot.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

// With the default soak factor a path gets at most this many failing writes, and fail_writes
// spreads them evenly up to the last one.
constexpr int kWritesTried = 5;

// What the user has stored, in parts of which each must change as a whole or not at all.
using Books = std::map<std::string, std::string>;

// As they were entered: an update and a reorganisation change the other fields, position by position.
std::string read_transactions(const std::string& name) {
    expect_sound_index(name, kTransactionLayout.record_length);
    IndexedFile file = pm_open_transactions(name).value();
    std::string text;
    for (auto entry = pm_first_transaction(file); entry; entry = pm_next_transaction(file)) {
        const TransactionRecord& record = entry->record;
        text += txt_printf("%c %d %c %d %s at %g, fees %g\n", static_cast<char>(entry->key.suffix),
                           record.date, static_cast<char>(record.kind), record.quantity,
                           record.ticker.c_str(), record.price, record.fees);
    }
    return text;
}

std::string read_options(const std::string& name) {
    constexpr std::size_t kRecordLength = 64;
    expect_sound_index(name, kRecordLength);
    IndexedFile list = opt_open_list(name).value();
    std::string text;
    // The list is read once through each of its two indexes, so a record that was entered under
    // one key but not yet under the other makes a text that matches neither the old nor the new
    // state.
    for (const int order : {kBySortKey, kByOptionCode}) {
        for (auto entry = list.first(order); entry; entry = list.next()) {
            text += entry->key + as_text(entry->record.bytes()) + '\n';
        }
    }
    return text;
}

// Each ticker is a part of its own, so a run that stops between two tickers passes, while a
// half-changed record does not. An option list, in contrast, counts as one part.
void read_tickers(Books& books) {
    IndexedFile list = opt_open_ticlist().value();
    for (auto entry = list.first(); entry; entry = list.next()) {
        books["ticker " + entry->key] = as_text(entry->record.bytes());
    }
}

// Files that the programs make again when they need them.
bool is_dispensable(const std::string& path) {
    // This only exempts the files from the all-or-nothing rule. expect_all_done compares whole
    // files and has a shorter list of exceptions, so an old .NDX or COMM.ER still counts there
    // when no error was shown.
    return path.ends_with(".NDX") || path.ends_with("POS.DAT") || path == "holiday.idx" || path == "COMM.ER";
}

Books read_books() {
    Books books;
    const Snapshot files = take_snapshot();
    for (const auto& [path, bytes] : files) {
        const std::string name = path.substr(0, path.rfind('.'));
        // An indexed file is a pair, .DAT and .IDX. Skipping the .DAT leaves the .IDX to stand for
        // both, so the pair is read once, by its common name.
        if (is_dispensable(path) || (path.ends_with(".DAT") && files.contains(name + ".IDX"))) continue;
        if (name.starts_with("ACCOUNTS/PFT")) {
            books[name] = read_transactions(name);
        } else if (name.ends_with("OPT")) {
            books[name] = read_options(name);
        } else if (name.ends_with("TICLIST")) {
            expect_sound_index(name);
            read_tickers(books);
        } else {
            books[path] = bytes;
        }
    }
    // A file without records thus equals a missing one: a new account whose first transaction
    // failed may leave its empty files behind.
    std::erase_if(books, [](const auto& part) { return part.second.empty(); });
    return books;
}

// Works both ways: {a:1, b:2} against {b:3, c:4} gives a, b and c.
std::set<std::string> differences(const Books& one, const Books& other) {
    std::set<std::string> names;
    for (const auto& [name, content] : one) {
        if (!other.contains(name) || other.at(name) != content) names.insert(name);
    }
    for (const auto& [name, content] : other) {
        if (!one.contains(name)) names.insert(name);
    }
    return names;
}

bool reports_error(const Walk& done) {
    return std::ranges::any_of(
        done.messages, [](const std::string& screen) { return screen.find("ERROR") != std::string::npos; });
}

// The constructor walks the path once without a fault to learn the state before, the state after
// and the number of writes. Each test then repeats the walk from the same start with a failing
// write, and every part of the books must match one of the two states.
class FailedWrites : public SuiteTest, public ::testing::WithParamInterface<MainPath> {
protected:
    FailedWrites() {
        load_used_sample(console);
        // Each snapshot is taken before read_books, because opening the indexed files writes to
        // them.
        start_ = take_snapshot();
        before_ = read_books();
        writes_ = count_writes();
        end_ = take_snapshot();
        after_ = read_books();

        const int code = GetParam().function.code;
        const bool is_batch = code == kUpdate.code || code == kReorganise.code || code == kReports.code;
        // Checked in both directions. If a path that should store something changed nothing,
        // before_ and after_ would be equal and the later checks could not tell unfinished work
        // from none.
        EXPECT_EQ(differences(before_, after_).empty(), is_batch) << "Every other path stores something.";
    }

    void fail_writes(FileFault::Kind kind, AfterMessage after_message) {
        ASSERT_GT(writes_, 0);
        const int tries = std::min(kWritesTried * soak_factor(), writes_);
        for (int i = 1; i <= tries && !HasFailure(); ++i) {
            // With 12 writes and 5 tries, n becomes 2, 4, 7, 9 and 12. As tries never exceeds
            // writes_, n starts at 1 or more, does not repeat and ends at the last write.
            const int n = i * writes_ / tries;
            SCOPED_TRACE("write " + std::to_string(n));
            restore(start_);
            // After a reported error the work may be incomplete, but a silent walk must have
            // finished all of it. Nothing may be lost in either case.
            if (!reports_error(walk_with_fault(n, kind, after_message))) expect_all_done();
            expect_nothing_lost();
        }
        RecordProperty("writes", writes_);
        RecordProperty("tried", tries);
    }

private:
    int count_writes() {
        // A fault set for the highest int is never reached, so it merely counts the writes.
        const FileFault never(std::numeric_limits<int>::max());
        walk(console, GetParam());
        return never.calls();
    }

    Walk walk_with_fault(int n, FileFault::Kind kind, AfterMessage after_message) {
        const FileFault fault(n, kind);
        const Walk done = walk(console, GetParam(), after_message);
        // A fault that did not strike would leave an ordinary walk, which proves nothing about
        // write number n.
        EXPECT_TRUE(fault.struck());
        return done;
    }

    // Only the last account, the last ticker and the holidays are saved without a word when that fails.
    void expect_all_done() const {
        std::set<std::string> undone = differences(take_snapshot(), end_);
        std::erase_if(undone, [](const std::string& path) {
            return path.ends_with("POS.DAT") || path == "holiday.idx";
        });
        EXPECT_THAT(undone, IsEmpty()) << "The failure was not reported.";
    }

    void expect_nothing_lost() const {
        const Books books = read_books();
        // A part fails only if it differs from both states. Old parts beside new ones are
        // accepted, since each part is judged alone.
        const std::set<std::string> unfinished = differences(books, after_);
        for (const std::string& name : differences(books, before_)) {
            EXPECT_FALSE(unfinished.contains(name))
                << name << " is neither as it was nor as it should become.";
        }
    }

    int writes_ = 0;
    Snapshot start_, end_;
    Books before_, after_;
};

TEST_P(FailedWrites, OneFailureIsReportedAndLosesNothing) {
    // Opening an indexed file writes to it. Going on without the commissions, say, would store other figures.
    fail_writes(FileFault::Kind::Once, AfterMessage::Leave);
}

// Here the guide keeps typing the remaining steps after a message, so the programs go on trying to
// save.
TEST_P(FailedWrites, ADiskThatStaysFullLosesNothing) {
    fail_writes(FileFault::Kind::DiskStaysFull, AfterMessage::GoOn);
}

INSTANTIATE_TEST_SUITE_P(, FailedWrites, ::testing::ValuesIn(main_paths()),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace zqr::test
