/*
 * Checks the indexed file down to its bytes: T.IDX holds a header page and the tree pages, T.DAT
 * the records. Tests change the file through IndexedFile or idx_perform_op, then compare whole
 * pages, walk the keys in both directions or have expect_sound_index examine the tree. Damage is
 * written straight into the files behind the open object's back. For failures, both files are
 * compared with a copy taken before, because a change must be made whole or leave no trace.
 * Expected error windows need their keys queued before the call.
 */
#include "lib/indexed/indexed_file.h"

#include <array>
#include <map>
#include <random>

#include "lib/files/file_access.h"
#include "lib/text/text.h"
#include "tests/support/file_fault.h"
#include "tests/support/index_check.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

// Two fields of six bytes fill the first 12 of the record's 16 bytes; the last four belong to no
// field.
constexpr std::array<std::uint16_t, 3> kBounds{0, 6, 12};
constexpr FieldLayout kLayout{.bounds = kBounds, .record_length = 16};

using Content = std::map<std::string, std::string>;

// A text longer than the six bytes of field 1 is cut: "toolong" is stored as "toolon".
IdxRecord record_of(std::string_view text) {
    IdxRecord record(kLayout);
    record.set_text(1, text);
    return record;
}

// The zeros in front make the byte order of the keys the same as the order of their numbers, as
// long as n has at most six digits.
std::string nine_bytes(int n) {
    return txt_printf("KEY%06d", n);
}

// A page of zeros with some bytes put in.
std::string page_with(std::initializer_list<std::pair<int, std::string>> parts) {
    std::string page(kPageSize, '\0');
    for (const auto& [offset, bytes] : parts) page.replace(offset, bytes.size(), bytes);
    return page;
}

// Pages count from 1 and page 1 is the header, so page n starts at (n - 1) * 512.
std::string page_of(int n) {
    return file_bytes("T.IDX").substr((n - 1) * kPageSize, kPageSize);
}

void patch_page(int n, std::size_t offset, const std::string& bytes) {
    patch_file("T.IDX", (n - 1) * kPageSize + offset, bytes);
}

std::string both_files() {
    return file_bytes("T.IDX") + file_bytes("T.DAT");
}

class IndexedFileTest : public SuiteTest {
protected:
    IndexedFile file = IndexedFile::open("T", kLayout).value();

    void store(const std::string& key, std::string_view text = "") {
        ASSERT_TRUE(file.store(key, record_of(text)));
    }

    void store_ascending(int count) {
        for (int n = 1; n <= count; ++n) store(nine_bytes(n));
    }

    // The result is a record number, 0 when there is nothing to report, or kIdxFailed. The key is
    // a copy because an operation may write the key it found into it.
    int perform(IdxOp op, std::string key, int key_no = 0) {
        IdxRecord record = record_of("new");
        return idx_perform_op(file.slot(), key_no, op, key, record);
    }

    // Walks forwards, then backwards, then looks up each key, since each way relies on different
    // links in the pages. The map can serve as the model because std::string compares characters
    // as unsigned bytes. A failed ASSERT leaves only this function, so callers that loop must
    // check for themselves.
    void expect_content(const Content& content) {
        std::vector<std::pair<const std::string, std::string>> walked;
        for (auto entry = file.first(); entry; entry = file.next()) {
            walked.emplace_back(entry->key, entry->record.text(1));
        }
        ASSERT_TRUE(std::ranges::equal(walked, content));
        walked.clear();
        for (auto entry = file.last(); entry; entry = file.previous()) {
            walked.emplace_back(entry->key, entry->record.text(1));
        }
        ASSERT_TRUE(std::equal(walked.rbegin(), walked.rend(), content.begin(), content.end()));
        for (const auto& [key, text] : content) {
            ASSERT_EQ(file.get(key).value_or(record_of("none")).text(1), text);
        }
    }

    void expect_window(const std::string& text) { console.then(shows(text)).press(Key::Enter); }

    // Shows any number of error windows away.
    void allow_windows() {
        console.set_key_source([] { return Key::Enter; });
    }
};

// In the header, offset 18 holds the next new page number, 20 the first free page, 22 the next new
// record number and 24 the first free record. The roots of the key orders follow from 28, two
// bytes each.
TEST_F(IndexedFileTest, NewFilesAndTheFirstLeaf) {
    EXPECT_EQ(file_bytes("T.IDX"), page_with({{0, "03/15/95"},
                                              {10, "13:05:09"},
                                              {18, hex("02 00 00 00 01 00")},
                                              {108, hex("F6 B7 DB 9A C6 FB") + "03/15/95"}}));
    EXPECT_EQ(file_bytes("T.DAT"), page_with({}));
    EXPECT_FALSE(file.first());

    // Merely looking in key order 2 gives it an empty root: page 2, entered at 28 + 2 * 2 = 32.
    // The first leaf of order 0 is therefore page 3.
    EXPECT_FALSE(file.get("A", 2));
    EXPECT_EQ(page_of(1).substr(18, 16), hex("03 00 00 00 01 00 00 00 00 00 00 00 00 00 02 00"));

    store("A", "toolong");
    // A leaf has its key offsets from 1, its record numbers from 86, its key count at 249 and its
    // key bytes from 256. Key i lies between offsets i and i + 1, so the single key A needs the
    // offsets 1 and 2.
    EXPECT_EQ(page_of(3), page_with({{1, hex("01 02")}, {86, hex("01")}, {249, hex("01")}, {256, "A"}}));
    EXPECT_EQ(file_bytes("T.DAT"), page_with({{0, "toolon"}}));
}

TEST_F(IndexedFileTest, TheTwentySixthNineByteKeySplitsTheLeaf) {
    store_ascending(25);
    EXPECT_EQ(file_bytes("T.IDX").size(), 2 * kPageSize);
    store(nine_bytes(26));

    // Rebuilds the expected leaf for keys first to last. Keys were stored in ascending order, so
    // key n has record n; the high byte of that number is written as 0, which holds up to 255.
    const auto leaf = [](int first, int last, const std::string& pointer0, const std::string& tail) {
        std::string offsets(1, '\1'), pointers = pointer0, keys;
        for (int n = first; n <= last; ++n) {
            offsets += static_cast<char>(offsets.back() + 9);
            pointers += {static_cast<char>(n), '\0'};
            keys += nine_bytes(n);
        }
        return page_with({{1, offsets}, {84, pointers}, {249, tail}, {256, keys}});
    };
    // Behind the count come the left neighbour, the parent and the right neighbour, two bytes
    // each: page 2 has none on the left, parent 4 and right neighbour 3. The word at 84 repeats
    // the right neighbour.
    EXPECT_EQ(page_of(2), leaf(1, 14, hex("03 00"), hex("0E 00 00 04 00 03 00")));
    EXPECT_EQ(page_of(3), leaf(15, 26, hex("00 00"), hex("0C 02 00 04 00 00 00")));
    // Byte 0 is 1 in a page above the leaves. Its separator is the first key of the right leaf,
    // with child 2 before it and child 3 after it.
    EXPECT_EQ(
        page_of(4),
        page_with({{0, hex("01 01 0A")}, {84, hex("02 00 03 00")}, {249, hex("01")}, {256, "KEY000015"}}));
    EXPECT_EQ(page_of(1).substr(18, 12), hex("05 00 00 00 1B 00 00 00 00 00 04 00"));

    // The leaves join again: the absorbed page is freed, then the root.
    ASSERT_TRUE(file.remove(nine_bytes(26)));
    ASSERT_TRUE(file.remove(nine_bytes(25)));
    EXPECT_EQ(page_of(2), leaf(1, 24, hex("00 00"), hex("18")));
    // A freed page starts with the number of the next free one. Page 3 was freed first and ends
    // the list with 0; page 4 points to 3, and the header points to 4.
    EXPECT_EQ(page_of(3), page_with({}));
    EXPECT_EQ(page_of(4), page_with({{0, hex("03")}}));
    EXPECT_EQ(page_of(1).substr(18, 12), hex("05 00 04 00 1B 00 19 00 00 00 02 00"));
    // Free records are linked in the same way: record 25 names 26 (hex 1A), which was freed before
    // it, and the header names 25 (hex 19).
    EXPECT_EQ(file_bytes("T.DAT").substr(24 * 16, 16), hex("1A") + std::string(15, '\0'));
}

// The limit comes from the tables and not from the key bytes: between offsets 84 and 249 there is
// room for 82 pointers, one more than the 81 keys a leaf holds.
TEST_F(IndexedFileTest, TheEightySecondKeySplitsALeafWhateverItsBytes) {
    for (const int length : {1, 2}) {
        const std::string name = "SHORT" + std::to_string(length);
        file = IndexedFile::open(name, kLayout).value();
        for (int n = 1; n <= 82; ++n) {
            store(std::string(length, static_cast<char>(100 + n)));
            EXPECT_EQ(expect_sound_index(name).depth, n < 82 ? 1 : 2);
        }
    }
}

TEST_F(IndexedFileTest, RecordNumbersAreKeptReusedAndRewritten) {
    store_ascending(3);
    // Marks the four bytes behind the fields, to show that storing an existing key writes the 12
    // field bytes and nothing more.
    patch_file("T.DAT", 16 + 12, "tail");
    EXPECT_EQ(perform(IdxOp::Store, nine_bytes(2)), 2);
    EXPECT_EQ(file_bytes("T.DAT").substr(16, 16), "new" + std::string(9, '\0') + "tail");

    // Delete returns 0 whether or not the key was there. The freed record 1 goes to the next new
    // key.
    EXPECT_EQ(perform(IdxOp::Delete, nine_bytes(1)), 0);
    EXPECT_EQ(perform(IdxOp::Delete, "absent"), 0);
    EXPECT_EQ(perform(IdxOp::Store, "other"), 1);
    // Rewrite takes a record number where other operations take the key order. With 0 it uses a
    // new record, here 4, since the numbers 1 to 3 are in use.
    EXPECT_EQ(perform(IdxOp::Rewrite, "", 3), 3);
    EXPECT_EQ(file.get(nine_bytes(3))->text(1), "new");
    EXPECT_EQ(perform(IdxOp::Rewrite, "", 0), 4);
}

TEST_F(IndexedFileTest, AFurtherKeyLeadsToTheSameRecord) {
    store("main", "second");
    EXPECT_FALSE(file.add_key("absent", 1, record_of("second")));
    // The further key is not passed by itself; it comes from the record, whose field 1 holds
    // "second".
    ASSERT_TRUE(file.add_key("main", 1, record_of("second")));
    EXPECT_EQ(perform(IdxOp::Read, "second", 1), 1);
    ASSERT_TRUE(file.remove_key("second", 1));
    EXPECT_FALSE(file.first(1));
    expect_content({{"main", "second"}});
}

TEST_F(IndexedFileTest, CallsOutOfPlaceDoNothing) {
    const std::string before = both_files();
    EXPECT_EQ(perform(IdxOp::Store, ""), 0);
    EXPECT_EQ(perform(IdxOp::Store, "A", kIdxKeyOrders), 0);
    EXPECT_EQ(perform(IdxOp::Open, "OTHER"), 0);
    // The file is closed from here on, so the store that follows must do nothing.
    EXPECT_EQ(perform(IdxOp::Close, ""), 0);
    EXPECT_EQ(perform(IdxOp::Store, "A"), 0);
    EXPECT_EQ(both_files(), before);
    EXPECT_FALSE(idx_exists("OTHER"));
}

TEST_F(IndexedFileTest, TheCursorAtTheEndsAndAfterAnAbsentKey) {
    for (const char* key : {"B", "D", "F", "H"}) store(key);
    EXPECT_EQ(file.last()->key, "H");
    EXPECT_FALSE(file.next());
    // Running off the end leaves the cursor as if it stood on the first key, B, so the next step
    // gives D.
    EXPECT_EQ(file.next()->key, "D");

    // A failed lookup of C leaves the cursor on D, the key behind the gap. That is why next gives
    // F and previous gives B.
    EXPECT_FALSE(file.get("C"));
    EXPECT_EQ(file.next()->key, "F");
    EXPECT_FALSE(file.get("C"));
    EXPECT_EQ(file.previous()->key, "B");
    EXPECT_EQ(file.first_from("C")->key, "D");
    EXPECT_FALSE(file.first_from("I"));

    std::string key = "E";
    IdxRecord record = record_of("kept");
    // Only the key is filled in: it becomes F, the nearest from E on, while the record keeps its
    // text and the result is 0.
    EXPECT_EQ(idx_perform_op(file.slot(), 0, IdxOp::GetNearest, key, record), 0);
    EXPECT_EQ(key + record.text(1), "Fkept");
}

TEST_F(IndexedFileTest, OneWalksWhileAnotherRewrites) {
    IndexedFile other = IndexedFile::open("T", kLayout).value();
    store_ascending(60);
    Content content;
    for (auto entry = other.first(); entry; entry = other.next()) {
        // Rewrites the key on which the other object's walk stands. Sixty entries at the end show
        // that the walk skipped none.
        store(entry->key, "seen");
        content[entry->key] = "seen";
    }
    EXPECT_EQ(content.size(), 60);
    expect_content(content);
}

TEST_F(IndexedFileTest, RandomStoresAndDeletesAgreeWithAMap) {
    std::mt19937 random(1995);
    Content content;
    int greatest_depth = 0;
    // Longer keys leave room for fewer in a page, which makes the tree deeper and lets splits and
    // joins reach more levels.
    for (const unsigned longest : {3U, 12U, 30U, 64U}) {
        // The file grows, churns, and then empties from the front and at random.
        for (int step = 0; step < 3000 || !content.empty(); ++step) {
            std::string key(1 + random() % longest, ' ');
            // Bytes from 120 to 135 lie on both sides of 128, where a comparison of signed
            // characters would give the wrong order.
            for (char& c : key) c = static_cast<char>(120 + random() % 16);
            if (step < 3000 && (content.empty() || random() % 100 < (step < 1500 ? 90U : 50U))) {
                store(key, content[key] = std::to_string(step));
            } else {
                auto victim = content.lower_bound(key);
                // One removal in four takes the first key, which empties the tree from the front
                // as well.
                if (victim == content.end() || random() % 4 == 0) victim = content.begin();
                ASSERT_TRUE(file.remove(victim->first));
                content.erase(victim);
            }
            if (step % 150 != 0 && !content.empty()) continue;
            greatest_depth = std::max(greatest_depth, expect_sound_index("T", kLayout.record_length).depth);
            expect_content(content);
            // The checks above stop only their own functions when they fail; this stops the test
            // and tells where it was.
            ASSERT_FALSE(HasFailure()) << "keys up to " << longest << ", step " << step;
        }
    }
    // Makes sure that the run really reached deep trees and did not pass on shallow ones.
    EXPECT_GE(greatest_depth, 5);
}

TEST_F(IndexedFileTest, StalePointersAndEmptyLeavesOfOtherProgramsLoseNoKey) {
    store_ascending(70);  // leaves 2, 3, 5, 6 and 7
    // Each split left 14 keys behind, so clearing the count of page 2 takes away keys 1 to 14
    // while its links remain.
    patch_page(2, 249, hex("00"));
    // The word at 84 of two leaves now names a wrong page. Walks and joins must go by the
    // neighbour links at 250 and 254 to come through.
    patch_page(3, 84, hex("07 00"));
    patch_page(5, 84, hex("04 00"));
    Content content;
    for (int n = 15; n <= 70; ++n) content[nine_bytes(n)];
    for (int n = 16; n <= 45; ++n) {
        expect_content(content);
        ASSERT_TRUE(file.remove(nine_bytes(n)));
        content.erase(nine_bytes(n));
    }
}

TEST_F(IndexedFileTest, AKeyBehindASeparatorThatAnotherProgramLeftTooLowKeepsItsPlace) {
    const auto long_key = [](int n) { return txt_printf("%040d", n); };
    Content content;
    // Keys of 40 bytes fill a page after a few entries, so 99 of them are enough for four levels.
    // Each number ends in 1.
    for (int n = 11; n < 1000; n += 10) store(long_key(n), content[long_key(n)]);
    ASSERT_EQ(expect_sound_index("T").depth, 4);

    // The root's first separator drops by one, as if that had been the key of a leaf since deleted.
    const int root = static_cast<unsigned char>(page_of(1)[28]);
    // Offset 256 + 39 is the last digit of the first separator. Turning its 1 into 0 gives a key
    // that is not in the file but is equal to a separator.
    patch_page(root, 256 + 39, "0");
    const std::string key = page_of(root).substr(256, 40);
    EXPECT_EQ(file.first_from(key)->key, content.lower_bound(key)->first);

    // The new key equals the separator, so storing and finding it must take the same side of it.
    store(key, content[key] = "new");
    expect_content(content);
    expect_sound_index("T", kLayout.record_length);
}

TEST_F(IndexedFileTest, AnyFailedWriteLeavesBothFilesAsTheyWere) {
    store_ascending(25);
    // One change for each kind of work: a new key that splits a leaf, a rewrite, a key in a second
    // order and two removals joined into one.
    const std::function<bool()> changes[] = {
        [&] { return file.store(nine_bytes(26), record_of("split")); },
        [&] { return file.store(nine_bytes(3), record_of("again")); },
        [&] { return file.add_key(nine_bytes(3), 1, record_of("again")); },
        [&] {
            return file.all_or_nothing(
                [&] { return file.remove(nine_bytes(1)) && file.remove(nine_bytes(2)); });
        },
    };
    for (const auto& change : changes) {
        const std::string before = both_files();
        // The fault moves one write further each round until the change gets by without meeting
        // it, so each write of the change has failed once.
        for (int n = 1;; ++n) {
            int windows = 0;
            // Counts the windows as they ask for a key: a failed change must show exactly one.
            console.set_key_source([&] { return ++windows, Key::Enter; });
            const FileFault fault(n);
            const bool done = change();
            ASSERT_EQ(done, !fault.struck());
            ASSERT_EQ(windows, done ? 0 : 1);
            if (done) break;
            ASSERT_EQ(both_files(), before) << "write " << n;
        }
        EXPECT_NE(both_files(), before);
    }
    // The last change succeeded, yet the earlier failures are still reported.
    EXPECT_TRUE(file.failed());
    // 25 keys and one new one, less the two removed.
    EXPECT_EQ(expect_sound_index("T", kLayout.record_length).keys, 24);
}

TEST_F(IndexedFileTest, WorkThatGivesUpLeavesNothing) {
    const std::string before = both_files();
    EXPECT_FALSE(file.all_or_nothing([&] {
        store_ascending(30);
        EXPECT_TRUE(file.get(nine_bytes(30)));
        // The inner work gives up, and that alone undoes the outer work too, although the outer
        // function returns true.
        EXPECT_FALSE(file.all_or_nothing([] { return false; }));
        return true;
    }));
    EXPECT_EQ(both_files(), before);
    EXPECT_FALSE(file.first());
}

TEST_F(IndexedFileTest, UsedUpNumbersRefuseTheStore) {
    store_ascending(25);
    const std::string sound = file_bytes("T.IDX");
    // At 18 the pages run out and at 22 the records. The 26th key needs both, as it splits the
    // leaf.
    for (const int next_number : {18, 22}) {
        write_file("T.IDX", sound);
        patch_page(1, next_number, hex("00 80"));
        const std::string before = both_files();
        expect_window("FILE IS FULL");
        EXPECT_EQ(perform(IdxOp::Store, nine_bytes(26)), kIdxFailed);
        EXPECT_EQ(both_files(), before);
    }
}

TEST_F(IndexedFileTest, AHeaderWithoutSignatureIsRenewedOnlyWhenNoPagesFollow) {
    // Nine bytes hold no page behind the header, so a new header can lose nothing.
    write_file("T.IDX", "no header");
    file = IndexedFile::open("T", kLayout).value();
    store("A");
    expect_sound_index("T", kLayout.record_length);

    // Spoils one byte of the signature while the tree page with A follows, so the file must be
    // refused and left as it is.
    patch_page(1, 110, "?");
    const std::string before = both_files();
    expect_window("FILE OPEN ERROR - T.IDX");
    EXPECT_FALSE(IndexedFile::open("T", kLayout));
    EXPECT_EQ(both_files(), before);
}

TEST_F(IndexedFileTest, RecordsThatHaveLostTheirIndexAreNotTakenForAnEmptyFile) {
    store("A", "kept");
    const std::string records = file_bytes("T.DAT");

    // An empty index beside existing records looks much like a new file. Starting afresh would
    // give their numbers out again.
    write_file("T.IDX", "");
    expect_window("FILE OPEN ERROR - T.IDX");
    EXPECT_FALSE(IndexedFile::open("T", kLayout));

    fil_delete("T.IDX");
    expect_window("FILE OPEN ERROR - T.IDX");
    EXPECT_FALSE(IndexedFile::open("T", kLayout));
    EXPECT_FALSE(fil_exists("T.IDX"));
    EXPECT_EQ(file_bytes("T.DAT"), records);
}

TEST_F(IndexedFileTest, AFailedOpenLeavesNoNewFile) {
    // The fault hits a different write while the new pair is being set up; whatever was already
    // created has to go again.
    for (int n = 1; n <= 3; ++n) {
        const FileFault fault(n);
        expect_window("OUT OF DISK SPACE");
        EXPECT_FALSE(IndexedFile::open("NEW", kLayout));
        EXPECT_FALSE(fil_exists("NEW.IDX") || fil_exists("NEW.DAT"));
    }
}

TEST_F(IndexedFileTest, DamageEndsAWalkWithAnError) {
    struct Damage {
        const char* what;
        int page, offset;
        std::string bytes;
    };
    // Hex 52 is a count of 82, one more than a leaf can hold, and hex 63 is page 99, behind the
    // end. The zeroed leaf has lost its links too, unlike a leaf with only its count cleared,
    // which a walk passes over.
    const Damage damages[] = {
        {"count", 3, 249, hex("52")},         {"offset", 3, 5, hex("FF")},
        {"circle", 3, 254, hex("02 00")},     {"link beyond the end", 2, 254, hex("63 00")},
        {"own child", 4, 84, hex("04 00")},   {"record", 3, 86, hex("00 00")},
        {"zeroed leaf", 3, 0, page_with({})},
    };
    store_ascending(26);
    const std::string sound = file_bytes("T.IDX");
    for (const Damage& damage : damages) {
        write_file("T.IDX", sound);
        patch_page(damage.page, damage.offset, damage.bytes);
        // Opened anew for each case, so the failure checked below is not one left on the earlier
        // object.
        file = IndexedFile::open("T", kLayout).value();
        expect_window("A file read error");
        // The walk has to end by itself; following the circle blindly would keep it here forever.
        for (auto entry = file.first(); entry;) entry = file.next();
        EXPECT_TRUE(file.failed()) << damage.what;
    }
}

TEST_F(IndexedFileTest, AFreeListThatNamesAUsedRecordRefusesTheStore) {
    store("A", "in use");
    // Record 1 belongs to A. Handing it out to B would overwrite A's text.
    patch_page(1, 24, hex("01 00"));
    expect_window("A file read error");
    EXPECT_FALSE(file.store("B", record_of("")));
    expect_content({{"A", "in use"}});
}

TEST_F(IndexedFileTest, AHeaderThatHasLostCountRefusesTheStore) {
    store_ascending(5);
    // The next record number falls back to 3 although five records are in use, so a store that
    // believed it would overwrite record 3.
    patch_page(1, 22, hex("03 00"));
    const std::string before = both_files();
    expect_window("A file read error");
    EXPECT_FALSE(file.store(nine_bytes(6), record_of("new")));
    EXPECT_EQ(both_files(), before);
}

TEST_F(IndexedFileTest, RandomDamageNeverCrashesOrHangs) {
    const auto long_key = [](unsigned n) { return txt_printf("%040u", n); };
    for (unsigned n = 0; n < 60; ++n) store(long_key(n));
    const std::string index = file_bytes("T.IDX"), records = file_bytes("T.DAT");
    // Offsets where a wrong byte matters most: page kind, key offsets, header numbers, pointers,
    // count and links, and 295, the last byte of the first 40-byte key.
    constexpr std::array kTelling{0, 1, 2, 3, 18, 20, 22, 24, 28, 84, 86, 88, 90, 249, 250, 252, 254, 295};
    std::mt19937 random(7);
    allow_windows();
    int failures = 0;
    for (int round = 0; round < 150; ++round) {
        std::string damaged = index;
        for (int n = 0; n < 4; ++n) {
            const std::size_t page = random() % (index.size() / kPageSize);
            damaged[page * kPageSize + kTelling[random() % kTelling.size()]] =
                static_cast<char>(random() % 32);
        }
        write_file("T.IDX", damaged);
        write_file("T.DAT", records);
        for (unsigned n = 0; n < 60; ++n) {
            failures +=
                perform(n % 4 == 0 ? IdxOp::Store : IdxOp::Delete, long_key(n * 7 % 67)) == kIdxFailed;
        }
        for (auto entry = file.first(); entry;) entry = file.next();
        for (auto entry = file.last(); entry;) entry = file.previous();
    }
    // Shows that the damage was really met; the fixed seed keeps the rounds the same from run to
    // run.
    EXPECT_GT(failures, 0);
}

TEST_F(IndexedFileTest, AWorkPairReplacesAnotherWholeOrNotAtAll) {
    store("old");
    // From here on the object works on the WORK pair, so the next store leaves T alone.
    file = IndexedFile::open("WORK", kLayout).value();
    store("new");
    const std::string before = both_files();
    // Fails the replacement at four successive points; after each one T must still hold its old
    // bytes and WORK must be fit for another try.
    for (int n = 1; n <= 4; ++n) {
        const FileFault fault(n);
        expect_window("FILE WRITE ERROR");
        EXPECT_FALSE(idx_replace_files("WORK", "T"));
        EXPECT_EQ(both_files(), before);
    }
    ASSERT_TRUE(idx_replace_files("WORK", "T"));
    // Neither the work pair nor the two files with a $ in their names may be left over.
    EXPECT_FALSE(idx_exists("WORK") || fil_exists("T.ID$") || fil_exists("T.DA$"));
    file = IndexedFile::open("T", kLayout).value();
    expect_content({{"new", ""}});

    EXPECT_TRUE(idx_delete_files("T"));
    EXPECT_FALSE(idx_exists("T") || fil_exists("T.DAT"));
}

}  // namespace
}  // namespace zqr::test
