#include "lib/indexed/tree.h"

namespace zqr {
namespace {

IdxNodePage idx_build_single_leaf(int page, IdxNodeKey key) {
    return {.number = page, .keys = {std::move(key)}};
}

// The keys that end in the first half of the page stay. Where that is all or none, half of them stay.
int count_staying_keys(const IdxNodePage& node) {
    int end = kIdxFirstOffset;
    int staying = 0;
    for (const IdxNodeKey& key : node.keys) {
        end += static_cast<int>(key.text.size());
        if (end <= kIdxHalfEnd) ++staying;
    }
    return staying > 0 && staying < node.count() ? staying : node.count() / 2;
}

// Moves the upper keys of a full node to a new page and places the key. Returns the entry that the parent
// needs for the new page.
IdxNodeKey idx_split_node(IdxStorage& storage, IdxNodePage& node, IdxNodeKey key) {
    const auto first_moved = node.keys.begin() + count_staying_keys(node);
    IdxNodePage added{.number = idx_alloc_page(storage),
                      .internal = node.internal,
                      .left = node.number,
                      .parent = node.parent,
                      .right = node.right,
                      .pointer0 = node.pointer0,
                      .keys = {first_moved, node.keys.end()}};
    node.keys.erase(first_moved, node.keys.end());
    node.right = added.number;
    if (!node.internal) node.pointer0 = added.number;

    IdxNodeKey separator{added.keys.front().text, added.number};
    IdxNodePage& receiver = key.text < separator.text ? node : added;
    idx_insert_node_key(receiver, std::move(key));
    storage.write_node(node);
    storage.write_node(added);
    idx_link_right_sibling(storage, added);
    if (added.internal) {
        for (const IdxNodeKey& child : added.keys) idx_set_parent(storage, child.pointer, added.number);
    }
    return separator;
}

void add_root(const IdxTree& tree, const IdxNodeKey& separator) {
    IdxStorage& storage = tree.storage;
    const IdxNodePage root{.number = idx_alloc_page(storage),
                           .internal = true,
                           .pointer0 = storage.header().root(tree.key_no),
                           .keys = {separator}};
    storage.write_node(root);
    storage.set_root(tree.key_no, root.number);
    idx_set_parent(storage, root.pointer0, root.number);
    idx_set_parent(storage, separator.pointer, root.number);
}

}  // namespace

void idx_insert_key(const IdxTree& tree, IdxPath path, IdxNodeKey key) {
    const IdxNodePage& leaf = path.back().node;
    if (leaf.is_blank()) {
        tree.storage.write_node(idx_build_single_leaf(leaf.number, std::move(key)));
    } else {
        idx_split_upward(tree, std::move(path), std::move(key));
    }
}

void idx_split_upward(const IdxTree& tree, IdxPath path, IdxNodeKey key) {
    const bool can_grow = std::ssize(path) < kIdxMaxDepth;
    for (; !path.empty(); path.pop_back()) {
        IdxNodePage& node = path.back().node;
        if (node.keys.empty() || idx_node_has_room(node, key.text)) {
            idx_insert_node_key(node, std::move(key));
            tree.storage.write_node(node);
            return;
        }
        key = idx_split_node(tree.storage, node, std::move(key));
    }
    if (!can_grow) tree.storage.report_full();
    add_root(tree, key);
}

void idx_set_parent(IdxStorage& storage, int page, int parent) {
    IdxNodePage node = storage.read_node(page);
    node.parent = parent;
    storage.write_node(node);
}

void idx_link_right_sibling(IdxStorage& storage, const IdxNodePage& node) {
    if (node.right == 0) return;
    IdxNodePage sibling = storage.read_node(node.right);
    sibling.left = node.number;
    storage.write_node(sibling);
}

}  // namespace zqr
