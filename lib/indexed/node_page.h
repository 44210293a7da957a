#pragma once

// One page of a key order's B+-tree. Keys are numbered from 1, and pointer i follows key i.
//
// In a leaf, pointer i is the record of key i and pointer 0 a copy of the right link. In an internal node,
// pointer i is the child whose smallest key is key i. Pointer 0 is a child only in the leftmost node of a
// level; elsewhere it is a leftover that no search follows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/files/bytes.h"

namespace zqr {

inline constexpr int kIdxMaxNodeKeys = 81;

inline constexpr int kIdxFirstOffset = 1;  // of a node's first key

// Both are end offsets: a node is kept below the first, and up to the second it counts as half empty.
inline constexpr int kIdxFullEnd = 230;
inline constexpr int kIdxHalfEnd = 128;

struct IdxNodeKey {
    std::string text;
    int pointer = 0;
};

struct IdxNodePage {
    int number = 0;  // of the page; the links are 0 for none
    bool internal = false;
    int left = 0;
    int parent = 0;
    int right = 0;
    int pointer0 = 0;
    std::vector<IdxNodeKey> keys;  // ascending

    int count() const { return static_cast<int>(keys.size()); }
    int pointer(int position) const { return position == 0 ? pointer0 : keys[position - 1].pointer; }

    // As an unused page reads. Only a root may look like this.
    bool is_blank() const { return keys.empty() && left == 0 && right == 0; }
};

// Nothing when the page's type, count, offsets or key order make no sense.
std::optional<IdxNodePage> idx_decode_node(int number, const Page& page);

// Nothing when the keys do not fit.
std::optional<Page> idx_encode_node(const IdxNodePage& node);

const std::string& idx_get_node_key(const IdxNodePage& node, int position);

// The offset behind the last key.
int idx_node_key_end(const IdxNodePage& node);

bool idx_node_has_room(const IdxNodePage& node, std::string_view key);

struct IdxNodeMatch {
    bool found = false;
    bool in_gap = false;    // see idx_close_gaps()
    int position = 1;       // of the key, or where it would be inserted
    int last_compared = 0;  // 0 in an empty node

    // The pointer under which the key belongs.
    int child() const { return found ? position : position - 1; }
};

IdxNodeMatch idx_search_node(const IdxNodePage& node, std::string_view key);

// Puts a key at its sorted position.
void idx_insert_node_key(IdxNodePage& node, IdxNodeKey key);
void idx_remove_node_key(IdxNodePage& node, int position);

}  // namespace zqr
