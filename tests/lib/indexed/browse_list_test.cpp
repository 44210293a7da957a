/*
 * Checks that a browse list and the screen rows it draws stay in step with an indexed file while
 * the list is filled, scrolled, refreshed and shortened. Stores and removals change only the file;
 * the lst_ calls then bring the list up to date. shown() compares the list's keys with both drawn
 * columns, so a test that checks its result checks all three.
 */
#include "lib/indexed/browse_list.h"

#include <array>

#include "lib/screen/window.h"
#include "lib/text/text.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

constexpr std::array<std::uint16_t, 2> kBounds{0, 4};
constexpr FieldLayout kLayout{.bounds = kBounds, .record_length = 4};
constexpr int kFirstRow = 14, kSeparator = 10;

// A list of four rows. Each shows its key on both sides of the separator.
class BrowseListTest : public SuiteTest {
protected:
    // Declared before the list, which keeps a pointer to it.
    IndexedFile file = IndexedFile::open("T", kLayout).value();
    BrowseList list{
        .file = &file, .first_row = kFirstRow, .right_column = 60, .separator_column = kSeparator};

    BrowseListTest() {
        list.renderer = [this](int row, RowPart part, const IdxEntry& entry) {
            file.first();  // a renderer may move the cursor
            if (part == RowPart::Whole) scr_print(row, 1, entry.key);
            scr_print(row, kBrowsePartialColumn, entry.key);
        };
        // Digits 4 to 7 mark the separator column, so scrolling that moved it along with the rows
        // would show.
        for (int row = kFirstRow; row <= kBrowseLastRow; ++row) {
            scr_print(row, kSeparator, std::to_string(row % 10));
        }
    }

    void store(std::string_view keys) {
        for (const char key : keys) ASSERT_TRUE(file.store(std::string(1, key), IdxRecord(kLayout)));
    }

    // Blank rows at the ends are trimmed away, so a half-filled list gives just its keys.
    static std::string column(int col) {
        std::string text;
        for (int row = kFirstRow; row <= kBrowseLastRow; ++row) text += screen_at(row, col, 1);
        return txt_trim(text);
    }

    std::string shown() const {
        std::string keys;
        for (const std::string& key : list.keys) keys += key;
        EXPECT_EQ(column(1), keys);
        EXPECT_EQ(column(kBrowsePartialColumn), keys);
        EXPECT_EQ(column(kSeparator), "4567");
        return keys;
    }
};

TEST_F(BrowseListTest, FillsAndScrollsBetweenTheEnds) {
    store("BDF");
    lst_fill(list);
    // Three keys leave a row free, so there is nothing to scroll to on either side.
    EXPECT_FALSE(lst_scroll_down(list));
    EXPECT_FALSE(lst_scroll_up(list));
    EXPECT_EQ(shown(), "BDF");

    store("HJL");
    lst_fill_from_end(list);
    EXPECT_FALSE(lst_scroll_down(list));
    EXPECT_EQ(shown(), "FHJL");
    EXPECT_TRUE(lst_scroll_up(list));
    EXPECT_EQ(shown(), "DFHJ");
    EXPECT_TRUE(lst_scroll_down(list));
    EXPECT_EQ(shown(), "FHJL");

    lst_fill(list, "I");
    EXPECT_EQ(shown(), "JL");
    EXPECT_TRUE(lst_scroll_up(list));
    EXPECT_EQ(shown(), "HJL");
}

TEST_F(BrowseListTest, APartialFillLeavesTheLeftPart) {
    store("ABCDE");
    lst_fill(list);
    lst_fill(list, "D", RowPart::Partial);
    EXPECT_EQ(column(1), "ABCD");
    EXPECT_EQ(column(kBrowsePartialColumn), "DE");
}

TEST_F(BrowseListTest, RefreshingBringsAStoredKeyIntoView) {
    // K falls between the shown H and M and pushes M off the last row. B goes in at the top. L
    // lies behind the last shown key, F, so the list starts again from L.
    const std::pair<const char*, const char*> steps[] = {{"D", "D"},    {"H", "DH"},   {"F", "DFH"},
                                                         {"M", "DFHM"}, {"F", "DFHM"}, {"K", "DFHK"},
                                                         {"E", "DEFH"}, {"B", "BDEF"}, {"L", "LM"}};
    for (const auto& [key, rows] : steps) {
        store(key);
        lst_refresh_key(list, key);
        EXPECT_EQ(shown(), rows) << key;
    }
}

TEST_F(BrowseListTest, DeletingDrawsTheNextKeyOnTheLastRow) {
    store("ABCDEF");
    lst_fill(list);
    ASSERT_TRUE(file.remove("D"));
    lst_delete_key(list, "D");
    EXPECT_EQ(shown(), "ABCE");

    // The row that comes free is filled with the key after the last one shown, F after E, so A
    // does not return although the file still has it.
    lst_delete_key(list, "A");  // before it leaves the file
    EXPECT_EQ(shown(), "BCEF");
    lst_delete_key(list, "X");
    lst_delete_key(list, "C");
    EXPECT_EQ(shown(), "BEF");
}

}  // namespace
}  // namespace zqr::test
