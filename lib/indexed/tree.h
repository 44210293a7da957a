#pragma once

// The B+-tree of one key order: searching and walking it, and changing it.

#include <string_view>
#include <vector>

#include "lib/indexed/storage.h"

namespace zqr {

inline constexpr int kIdxMaxDepth = 10;

struct IdxTree {
    IdxStorage& storage;
    int key_no = 0;
};

// --- Searching (tree_search.cpp)

struct IdxPathStep {
    IdxNodePage node;
    IdxNodeMatch match;
};

// From the root down to a leaf. Never empty.
using IdxPath = std::vector<IdxPathStep>;

// Gives a key order without pages an empty leaf as its root.
void idx_create_root(const IdxTree& tree);

// Creates a missing root.
IdxPath idx_search_key(const IdxTree& tree, std::string_view key);

// A copy of a leaf and a position in it.
struct IdxCursor {
    IdxNodePage leaf;
    int position = 0;

    const IdxNodeKey& key() const { return leaf.keys[position - 1]; }
};

// Move the cursor, and tell whether it has arrived at a key.
bool idx_first_key(const IdxTree& tree, IdxCursor& cursor);
bool idx_last_key(const IdxTree& tree, IdxCursor& cursor);
bool idx_next_key(IdxStorage& storage, IdxCursor& cursor);
bool idx_prev_key(IdxStorage& storage, IdxCursor& cursor);

// --- Inserting (tree_insert.cpp)

// Inserts a key into the leaf where the search for it ended.
void idx_insert_key(const IdxTree& tree, IdxPath path, IdxNodeKey key);

// Puts a key into the last node of a path, splitting that node and those above it as needed.
void idx_split_upward(const IdxTree& tree, IdxPath path, IdxNodeKey key);

void idx_set_parent(IdxStorage& storage, int page, int parent);

// Makes a node's right sibling link back to it.
void idx_link_right_sibling(IdxStorage& storage, const IdxNodePage& node);

// --- Deleting (tree_delete.cpp)

// Deletes the key that a search has found.
void idx_delete_key(const IdxTree& tree, IdxPath path);

// Another program's delete may take an internal node's first key and leave the separator above as it was.
// The keys between the two then have no leaf to go to. This raises such separators on a key's search path,
// and returns the path as it then runs.
IdxPath idx_close_gaps(const IdxTree& tree, IdxPath path, std::string_view key);

}  // namespace zqr
