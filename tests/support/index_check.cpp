/*
 * Walks the tree of each key order in an index file level by level from its root, and compares the
 * pages it meets with what their parents and neighbours say of them. The page and record numbers
 * met on the way gather over all trees in pages_ and records_. These are then reconciled with the
 * free lists, which therefore has to come after the last tree. Failures are reported through
 * gtest, and the shape of order 0 goes back to the caller.
 */
#include "tests/support/index_check.h"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

constexpr std::size_t kNextPage = 18, kFreePage = 20, kNextRecord = 22, kFreeRecord = 24, kRoots = 28;
// The word at kRight takes bytes 254 and 255, so a key offset of 1 leads to byte 256, the first
// behind it.
constexpr std::size_t kPointers = 84, kCount = 249, kLeft = 250, kParent = 252, kRight = 254, kKeys = 255;
constexpr int kKeyOrders = 11;

int byte_at(const std::string& bytes, std::size_t offset) {
    return static_cast<unsigned char>(bytes[offset]);
}

int word_at(const std::string& bytes, std::size_t offset) {
    return byte_at(bytes, offset) + 256 * byte_at(bytes, offset + 1);
}

// Page or record n of a file; empty when the file has none.
std::string unit_of(const std::string& file, int n, std::size_t size) {
    return n >= 1 && n * size <= file.size() ? file.substr((n - 1) * size, size) : "";
}

// A page as its parent names it. The leftmost page of a level has no separator.
struct Child {
    int page = 0;
    int parent = 0;
    std::string separator;
};

class IndexCheck {
public:
    explicit IndexCheck(std::string_view name) : name_(name), index_(file_bytes(name_ + ".IDX")) {}

    void run(std::size_t record_length, IndexShape& shape) {
        ASSERT_GE(index_.size(), kPageSize);
        ASSERT_EQ(index_.substr(108, 6), hex("F6 B7 DB 9A C6 FB"));
        // Counts down so that order 0 comes last and its shape is the one left for the caller.
        for (int key_no = kKeyOrders - 1; key_no >= 0; --key_no) {
            shape = {};
            const int root = word_at(index_, kRoots + 2 * key_no);
            if (root != 0) check_tree(root, shape);
        }
        check_all_used(index_, kPageSize, word_at(index_, kFreePage), word_at(index_, kNextPage), pages_);
        if (record_length == 0) return;
        check_all_used(file_bytes(name_ + ".DAT"), record_length, word_at(index_, kFreeRecord),
                       word_at(index_, kNextRecord), records_);
    }

private:
    void check_tree(int root, IndexShape& shape) {
        // check_page fills below_ while the level is read. A page met twice adds no children, so
        // pointers that run in a circle still come to an end.
        for (std::vector<Child> level{{.page = root}}; !level.empty(); level = std::exchange(below_, {})) {
            ++shape.depth;
            keys_.clear();
            for (std::size_t i = 0; i < level.size(); ++i) {
                SCOPED_TRACE("page " + std::to_string(level[i].page));
                check_page(level[i], i > 0 ? level[i - 1].page : 0,
                           i + 1 < level.size() ? level[i + 1].page : 0);
            }
            EXPECT_EQ(std::ranges::adjacent_find(keys_, std::greater_equal()), keys_.end())
                << "keys out of order";
        }
        // keys_ still holds the lowest level here, so the separators in the levels above are not
        // counted.
        shape.keys = static_cast<int>(keys_.size());
    }

    void check_page(const Child& child, int left, int right) {
        const std::string page = unit_of(index_, child.page, kPageSize);
        ASSERT_FALSE(page.empty());
        ASSERT_TRUE(pages_.insert(child.page).second) << "in use twice";
        EXPECT_EQ(word_at(page, kLeft), left);
        EXPECT_EQ(word_at(page, kRight), right);
        EXPECT_EQ(word_at(page, kParent), child.parent);

        const bool internal = page[0] == 1;
        const int count = byte_at(page, kCount);
        // With 81 keys the last pointer takes bytes 246 and 247; one more would run into the count
        // at 249.
        ASSERT_LE(count, 81);
        EXPECT_TRUE(count > 0 || (!internal && child.parent == 0)) << "no keys";
        EXPECT_TRUE(internal || word_at(page, kPointers) == right) << "pointer 0";
        // The other pages of a level reach their children through keys alone, so pointer 0 is
        // followed just here.
        if (internal && left == 0) below_.push_back({word_at(page, kPointers), child.page, ""});

        for (int i = 1; i <= count; ++i) {
            keys_.push_back(page.substr(kKeys + byte_at(page, i), byte_at(page, i + 1) - byte_at(page, i)));
            const int pointer = word_at(page, kPointers + 2 * i);
            if (internal) {
                below_.push_back({pointer, child.page, keys_.back()});
            } else {
                records_.insert(pointer);
            }
        }
        // The page's own keys are the last ones in keys_: with 14 gathered and 4 of them from
        // here, its first is at index 10.
        if (count > 0 && left != 0) {
            EXPECT_EQ(keys_[keys_.size() - count], child.separator);
        }
    }

    // Every number handed out is either in use or on the free list.
    static void check_all_used(const std::string& file, std::size_t size, int free, int next,
                               std::set<int> used) {
        // A free unit starts with the number of the next one. The insertion below stops a list
        // that runs in a circle.
        while (free != 0) {
            const std::string bytes = unit_of(file, free, size);
            ASSERT_FALSE(bytes.empty()) << "free " << free << " lies beyond the file";
            ASSERT_TRUE(used.insert(free).second) << "free " << free << " is in use";
            EXPECT_EQ(bytes.substr(2), std::string(size - 2, '\0'));
            free = word_at(bytes, 0);
        }
        EXPECT_EQ(std::ssize(used), next - 1);
        // Distinct numbers, next - 1 of them, that start at 1 and end at next - 1 leave no gap:
        // with next at 6 they must be 1 to 5.
        EXPECT_TRUE(used.empty() || (*used.begin() == 1 && *used.rbegin() == next - 1));
    }

    std::string name_;
    std::string index_;
    std::set<int> pages_{1};
    std::set<int> records_;
    std::vector<std::string> keys_;  // of the level being checked
    std::vector<Child> below_;
};

}  // namespace

IndexShape expect_sound_index(std::string_view name, std::size_t record_length) {
    SCOPED_TRACE(name);
    IndexShape shape;
    IndexCheck(name).run(record_length, shape);
    return shape;
}

}  // namespace zqr::test
