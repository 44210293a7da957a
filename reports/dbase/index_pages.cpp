/*
 * Encodes a sorted list of keys as the pages of an index file, wholly in memory. Page 0 is set
 * aside first, then the leaves are written, then level upon level of inner pages until a level has
 * a single page, the root. Each level hands the next one a list of subtrees, a page number and a
 * highest key apiece, from which the inner pages are made. The header page is filled last, when
 * the root and the page count are known.
 */
#include "reports/dbase/index_pages.h"

#include <algorithm>

namespace zqr::reports {
namespace {

// Page 0. The key type at 16 stays 0, for character keys.
namespace header_page {
constexpr std::size_t kRoot = 0, kPageCount = 4, kKeyLength = 12, kKeysPerPage = 14, kEntrySize = 18;
constexpr std::size_t kUnique = 23, kExpression = 24;
}  // namespace header_page

namespace tree_page {
constexpr std::size_t kKeyCount = 0, kEntries = 4;
}

// The child is 0 in a leaf, and the record is 0 in an inner page. Behind the last key stands one more child.
namespace entry {
constexpr std::size_t kChild = 0, kChildSize = 4, kRecord = 4, kKey = 8, kAlignment = 4;
}

// Serves sizes as well as page counts: a key of 10 bytes needs 8 + 10 = 18 bytes, which make 5
// groups of 4, so an entry of 20. A count of 0 gives 0.
constexpr std::size_t divide_rounding_up(std::size_t count, std::size_t group_size) {
    return (count + group_size - 1) / group_size;
}

void put_number(Page& page, std::size_t offset, std::size_t number) {
    fil_put_int32(page, offset, static_cast<std::int32_t>(number));
}

// Builds the tree level by level from the leaves up, so the root is the last page.
class IndexEncoder {
public:
    // With pages of 512 bytes, entries of 20 allow (512 - 4 - 4) / 20 = 25 keys. The second 4 is
    // the room for an inner page's extra child. The key must be short enough for at least one
    // entry, or the later divisions are by zero.
    explicit IndexEncoder(const IndexHeader& header)
        : header_(header),
          entry_size_(entry::kAlignment *
                      divide_rounding_up(entry::kKey + header.key_length, entry::kAlignment)),
          keys_per_page_((kPageSize - tree_page::kEntries - entry::kChildSize) / entry_size_) {}

    std::vector<Page> encode(std::span<const IndexEntry> entries) && {
        // A tree has fewer inner pages than leaves.
        pages_.reserve(2 * divide_rounding_up(entries.size(), keys_per_page_));
        // Has to come first although it stays blank until the end, since the tree stores page
        // numbers that are positions in pages_.
        pages_.emplace_back();
        std::vector<Subtree> level = add_level(entries, keys_per_page_);
        while (level.size() > 1) level = add_level<Subtree>(level, keys_per_page_ + 1);
        fill_header_page(level.front().page);
        return std::move(pages_);
    }

private:
    struct Subtree {
        std::size_t page = 0;
        // Views the bytes of the caller's key, not those of a page, so it stays valid while pages_
        // grows.
        ConstBytes highest_key;
    };

    // Spreads the items evenly over the fewest pages, so that no inner page is left with a single child.
    template <typename Item>
    std::vector<Subtree> add_level(std::span<const Item> items, std::size_t items_per_page) {
        // Without entries there is still one page, an empty leaf, so that the header has a root to
        // name.
        const std::size_t page_count =
            std::max<std::size_t>(divide_rounding_up(items.size(), items_per_page), 1);
        std::vector<Subtree> level;
        level.reserve(page_count);
        for (std::size_t pages_left = page_count; pages_left > 0; --pages_left) {
            // Dividing what is left by the pages left keeps the shares within one of each other:
            // 27 entries at 25 a page go as 14 and 13, not as 25 and 2.
            const std::size_t share = divide_rounding_up(items.size(), pages_left);
            level.push_back(add_page(items.first(share)));
            items = items.subspan(share);
        }
        return level;
    }

    Subtree add_page(std::span<const IndexEntry> entries) {
        Page& leaf = pages_.emplace_back();
        put_number(leaf, tree_page::kKeyCount, entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            put_number(leaf, entry_offset(i) + entry::kRecord, entries[i].record);
            put_key(leaf, i, entries[i].key);
        }
        return {pages_.size() - 1, entries.empty() ? ConstBytes() : entries.back().key};
    }

    Subtree add_page(std::span<const Subtree> children) {
        Page& inner = pages_.emplace_back();
        // The last child gets no key in this page. Its highest key goes up in the returned Subtree
        // instead, where the parent page may need it.
        const std::size_t key_count = children.size() - 1;
        put_number(inner, tree_page::kKeyCount, key_count);
        for (std::size_t i = 0; i < children.size(); ++i) {
            put_number(inner, entry_offset(i) + entry::kChild, children[i].page);
            if (i < key_count) put_key(inner, i, children[i].highest_key);
        }
        return {pages_.size() - 1, children.back().highest_key};
    }

    void fill_header_page(std::size_t root) {
        Page& page = pages_.front();
        put_number(page, header_page::kRoot, root);
        put_number(page, header_page::kPageCount, pages_.size());
        fil_put_word(page, header_page::kKeyLength, static_cast<int>(header_.key_length));
        fil_put_word(page, header_page::kKeysPerPage, static_cast<int>(keys_per_page_));
        put_number(page, header_page::kEntrySize, entry_size_);
        fil_put_byte(page, header_page::kUnique, header_.unique == Unique::Yes ? 1 : 0);
        fil_put_padded_text(page, header_page::kExpression, kPageSize - header_page::kExpression,
                            header_.expression);
    }

    std::size_t entry_offset(std::size_t i) const { return tree_page::kEntries + i * entry_size_; }

    void put_key(Page& page, std::size_t i, ConstBytes key) const {
        std::ranges::copy(key, &page[entry_offset(i) + entry::kKey]);
    }

    IndexHeader header_;
    std::size_t entry_size_;
    std::size_t keys_per_page_;
    std::vector<Page> pages_;
};

}  // namespace

std::vector<Page> db_encode_index(const IndexHeader& header, std::span<const IndexEntry> entries) {
    return IndexEncoder(header).encode(entries);
}

}  // namespace zqr::reports
