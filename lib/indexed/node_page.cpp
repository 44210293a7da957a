/*
 * Turns the bytes of one index page into a node that holds each key beside its pointer, and back
 * again, and searches and edits such nodes. Edits touch only the node in memory; a page changes
 * when the node is encoded and written. Decoding checks that the keys ascend, but encoding does
 * not, so callers must keep them in order. Positions count from 1, hence the - 1 wherever the
 * vector is indexed.
 */
#include "lib/indexed/node_page.h"

namespace zqr {
namespace {

// Offset i is the byte at kOffsets + i, and key i lies at kKeyBytes + offset i.
namespace layout {
// Byte 0 holds the type, so the offsets begin at byte 1 and the first key, at offset 1, lies at
// byte 256. With 81 keys the offsets end at byte 82 and the pointers at byte 247, just short of
// the count.
constexpr std::size_t kType = 0, kOffsets = 0, kPointers = 84, kCount = 249, kLeft = 250, kParent = 252,
                      kRight = 254, kKeyBytes = 255;
constexpr std::uint8_t kLeaf = 0, kInternal = 1;
constexpr int kMaxOffset = 231;
}  // namespace layout

constexpr std::size_t pointer_offset(int position) {
    return layout::kPointers + sizeof(std::uint16_t) * position;
}

// A key ends where the next one begins: AB and CDE have the offsets 1, 3 and 6. An end equal to
// the start is refused, so a page holds no empty key.
std::optional<std::string> decode_key(const Page& page, int position) {
    const int start = fil_get_byte(page, layout::kOffsets + position);
    const int end = fil_get_byte(page, layout::kOffsets + position + 1);
    if (start < kIdxFirstOffset || end <= start || end > layout::kMaxOffset) return std::nullopt;
    std::string text = fil_get_text(page, layout::kKeyBytes + start, end - start);
    if (std::ssize(text) != end - start) return std::nullopt;
    return text;
}

}  // namespace

std::optional<IdxNodePage> idx_decode_node(int number, const Page& page) {
    const std::uint8_t type = fil_get_byte(page, layout::kType);
    const int count = fil_get_byte(page, layout::kCount);
    // Tested before the loop, since a count that is too high could take pointer bytes for offsets.
    if (type > layout::kInternal || count > kIdxMaxNodeKeys) return std::nullopt;

    IdxNodePage node{.number = number,
                     .internal = type == layout::kInternal,
                     .left = fil_get_word(page, layout::kLeft),
                     .parent = fil_get_word(page, layout::kParent),
                     .right = fil_get_word(page, layout::kRight),
                     .pointer0 = fil_get_word(page, pointer_offset(0))};
    node.keys.reserve(count);
    for (int position = 1; position <= count; ++position) {
        std::optional<std::string> text = decode_key(page, position);
        // The binary search needs strictly ascending keys, so a duplicate makes the page invalid
        // too.
        if (!text || (position > 1 && *text <= node.keys.back().text)) return std::nullopt;
        node.keys.push_back({std::move(*text), fil_get_word(page, pointer_offset(position))});
    }
    return node;
}

std::optional<Page> idx_encode_node(const IdxNodePage& node) {
    if (node.count() > kIdxMaxNodeKeys || idx_node_key_end(node) > layout::kMaxOffset) return std::nullopt;

    Page page{};
    fil_put_byte(page, layout::kType, node.internal ? layout::kInternal : layout::kLeaf);
    fil_put_byte(page, layout::kCount, static_cast<std::uint8_t>(node.count()));
    fil_put_word(page, layout::kLeft, node.left);
    fil_put_word(page, layout::kParent, node.parent);
    fil_put_word(page, layout::kRight, node.right);
    fil_put_word(page, pointer_offset(0), node.pointer0);

    std::size_t offset = kIdxFirstOffset;
    for (int position = 1; position <= node.count(); ++position) {
        const std::string& text = idx_get_node_key(node, position);
        fil_put_word(page, pointer_offset(position), node.pointer(position));
        fil_put_text(page, layout::kKeyBytes + offset, text);
        fil_put_byte(page, layout::kOffsets + position, static_cast<std::uint8_t>(offset));
        offset += text.size();
        // The next key overwrites this with the same value as its start. Only the last key's end
        // remains from here.
        fil_put_byte(page, layout::kOffsets + position + 1, static_cast<std::uint8_t>(offset));
    }
    return page;
}

const std::string& idx_get_node_key(const IdxNodePage& node, int position) {
    return node.keys[position - 1].text;
}

int idx_node_key_end(const IdxNodePage& node) {
    int end = kIdxFirstOffset;
    for (const IdxNodeKey& key : node.keys) end += static_cast<int>(key.text.size());
    return end;
}

bool idx_node_has_room(const IdxNodePage& node, std::string_view key) {
    // With the keys ending at 165 a key of 64 still fits, as 229 is below 230; from 166 on it does
    // not.
    return node.count() < kIdxMaxNodeKeys && idx_node_key_end(node) + std::ssize(key) < kIdxFullEnd;
}

// Spelled out, because the key compared last is what GetNearest hands back.
IdxNodeMatch idx_search_node(const IdxNodePage& node, std::string_view key) {
    int low = 1;
    int high = node.count();
    int middle = 0;
    // Among B, D and F, a search for C compares D, then B, and ends with position 2 and
    // last_compared 1. One for E ends with position 3 and last_compared 3, so the key compared
    // last may be the smaller or the greater neighbour.
    while (low <= high) {
        middle = (low + high) / 2;
        const int order = key.compare(idx_get_node_key(node, middle));
        if (order == 0) return {.found = true, .position = middle, .last_compared = middle};
        if (order < 0) {
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return {.found = false, .position = low, .last_compared = middle};
}

void idx_insert_node_key(IdxNodePage& node, IdxNodeKey key) {
    // The key must be absent, because an equal one would be put beside its twin and the page could
    // not be decoded again.
    const int position = idx_search_node(node, key.text).position;
    node.keys.insert(node.keys.begin() + position - 1, std::move(key));
}

void idx_remove_node_key(IdxNodePage& node, int position) {
    node.keys.erase(node.keys.begin() + position - 1);
}

}  // namespace zqr
