#include "lib/indexed/tree.h"

namespace zqr {
namespace {

// Goes down from the root, in each node by the match that `choose` gives for it.
template <typename Choose>
IdxPath descend(const IdxTree& tree, Choose choose) {
    IdxPath path;
    int page = tree.storage.header().root(tree.key_no);
    while (true) {
        IdxNodePage node = tree.storage.read_node(page);
        if (std::ssize(path) == kIdxMaxDepth || (!path.empty() && node.is_blank())) {
            tree.storage.report_damage();
            node = {};
        }
        const IdxNodeMatch match = choose(node);
        page = node.pointer(match.child());
        path.push_back({std::move(node), match});
        if (!path.back().node.internal) return path;
    }
}

// Whether an internal node's pointer 0 names a child of its own, and is not a leftover of a split.
bool owns_pointer0(IdxStorage& storage, const IdxNodePage& node) {
    if (node.left == 0 || node.keys.empty()) return true;
    return storage.read_node(node.pointer(1)).left == node.pointer0 &&
           storage.read_node(node.pointer0).parent == node.number;
}

// A key in a gap is in no leaf. Its search goes on to the first child, which holds the key above it.
IdxNodeMatch match_key(IdxStorage& storage, const IdxNodePage& node, std::string_view key) {
    const IdxNodeMatch match = idx_search_node(node, key);
    if (!node.internal || match.child() > 0 || owns_pointer0(storage, node)) return match;
    return {.in_gap = true, .position = 2};
}

enum class Towards { Left, Right };

// Whether `further` can be the leaf beside `leaf`. Since keys must go on in order, no walk runs in a circle.
bool continues(const IdxNodePage& leaf, const IdxNodePage& further, Towards side) {
    if (further.internal || further.is_blank()) return false;
    if (leaf.keys.empty() || further.keys.empty()) return true;
    return side == Towards::Right ? leaf.keys.back().text < further.keys.front().text
                                  : further.keys.back().text < leaf.keys.front().text;
}

// Moves to the nearest key of the leaves on one side. Other programs may leave empty leaves in between.
bool move_to_sibling(IdxStorage& storage, IdxCursor& cursor, Towards side) {
    const auto beside = [side](const IdxNodePage& leaf) {
        return side == Towards::Right ? leaf.right : leaf.left;
    };
    cursor.position = 1;
    int pages_left = storage.header().next_unused(IdxPool::Pages);
    for (int page = beside(cursor.leaf); page != 0; --pages_left) {
        IdxNodePage leaf = storage.read_node(page);
        if (pages_left == 0 || !continues(cursor.leaf, leaf, side)) {
            storage.report_damage();
            return false;
        }
        if (!leaf.keys.empty()) {
            const int position = side == Towards::Right ? 1 : leaf.count();
            cursor = {std::move(leaf), position};
            return true;
        }
        page = beside(leaf);
    }
    return false;
}

// The leaf at one end of a key order; an empty one when there is no root.
IdxNodePage outermost_leaf(const IdxTree& tree, Towards side) {
    if (tree.storage.header().root(tree.key_no) == 0) return {};
    IdxPath path = descend(tree, [side](const IdxNodePage& node) {
        return IdxNodeMatch{.position = side == Towards::Left ? 1 : node.count() + 1};
    });
    return std::move(path.back().node);
}

}  // namespace

void idx_create_root(const IdxTree& tree) {
    tree.storage.set_root(tree.key_no, idx_alloc_page(tree.storage));
}

IdxPath idx_search_key(const IdxTree& tree, std::string_view key) {
    if (tree.storage.header().root(tree.key_no) == 0) idx_create_root(tree);
    return descend(tree, [&](const IdxNodePage& node) { return match_key(tree.storage, node, key); });
}

bool idx_first_key(const IdxTree& tree, IdxCursor& cursor) {
    cursor = {outermost_leaf(tree, Towards::Left), 0};
    return idx_next_key(tree.storage, cursor);
}

bool idx_last_key(const IdxTree& tree, IdxCursor& cursor) {
    cursor.leaf = outermost_leaf(tree, Towards::Right);
    cursor.position = cursor.leaf.count() + 1;
    return idx_prev_key(tree.storage, cursor);
}

bool idx_next_key(IdxStorage& storage, IdxCursor& cursor) {
    if (cursor.position >= cursor.leaf.count()) return move_to_sibling(storage, cursor, Towards::Right);
    ++cursor.position;
    return true;
}

bool idx_prev_key(IdxStorage& storage, IdxCursor& cursor) {
    if (cursor.position <= 1) return move_to_sibling(storage, cursor, Towards::Left);
    --cursor.position;
    return true;
}

}  // namespace zqr
