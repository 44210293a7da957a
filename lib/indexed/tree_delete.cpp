// Deleting a key. Other programs find a page's entry in its parent by the page's first key, so each
// separator is kept equal to that key, and no internal node is left without keys.

#include <algorithm>

#include "lib/indexed/tree.h"

namespace zqr {
namespace {

// The search path of a key, down to a height above the leaves.
IdxPath path_to_height(const IdxTree& tree, std::string_view key, int height) {
    IdxPath path = idx_search_key(tree, key);
    for (; height > 0 && path.size() > 1; --height) path.pop_back();
    return path;
}

// A node at a height has a new, greater first key: the separators above it follow. A longer separator may
// split its node, so the path is searched anew at each level.
void idx_replace_separator(const IdxTree& tree, const std::string& first_key, int height) {
    bool goes_on = true;
    while (goes_on && ++height < kIdxMaxDepth) {
        IdxPath path = path_to_height(tree, first_key, height);
        IdxNodePage& node = path.back().node;
        const int position = path.back().match.child();
        if (!node.internal || position == 0) return;

        goes_on = position == 1 && node.left != 0;
        IdxNodeKey separator{first_key, node.pointer(position)};
        idx_remove_node_key(node, position);
        idx_split_upward(tree, std::move(path), std::move(separator));
    }
}

// The left node takes over the keys and the place of the right one, whose page is freed.
void idx_merge_nodes(IdxStorage& storage, IdxNodePage left, const IdxNodePage& right) {
    if (left.right != right.number || left.internal != right.internal) storage.report_damage();
    left.keys.insert(left.keys.end(), right.keys.begin(), right.keys.end());
    left.right = right.right;
    if (!left.internal) left.pointer0 = right.pointer0;
    storage.write_node(left);
    idx_link_right_sibling(storage, left);
    if (left.internal) {
        for (const IdxNodeKey& child : right.keys) idx_set_parent(storage, child.pointer, left.number);
    }
    idx_free_page(storage, right.number);
}

bool fit_together(const IdxNodePage& a, const IdxNodePage& b) {
    return idx_node_key_end(a) + idx_node_key_end(b) < kIdxFullEnd &&
           a.count() + b.count() <= kIdxMaxNodeKeys;
}

// Merges a node that is at most half full with a sibling. Returns the position of the parent's entry that
// has lost its page, or 0.
int merge_with_sibling(IdxStorage& storage, const IdxNodePage& node, const IdxPathStep& parent) {
    const int position = parent.match.child();

    // An empty node has no keys to lose, so its left sibling may take it even under another parent.
    if (node.keys.empty() && position > 0) {
        idx_merge_nodes(storage, storage.read_node(node.left), node);
        return position;
    }
    if (idx_node_key_end(node) > kIdxHalfEnd) return 0;

    if (position < parent.node.count()) {
        const IdxNodePage right = storage.read_node(parent.node.pointer(position + 1));
        if (node.keys.empty() || fit_together(node, right)) {
            idx_merge_nodes(storage, node, right);
            return position + 1;
        }
    }
    const int first_child = parent.node.left == 0 ? 0 : 1;
    if (position > first_child) {
        IdxNodePage left = storage.read_node(parent.node.pointer(position - 1));
        if (fit_together(left, node)) {
            idx_merge_nodes(storage, std::move(left), node);
            return position;
        }
    }
    return 0;
}

// A root that has lost its last key gives way to its only child.
void idx_replace_root(const IdxTree& tree, const IdxNodePage& root) {
    tree.storage.set_root(tree.key_no, root.pointer0);
    idx_set_parent(tree.storage, root.pointer0, 0);
    idx_free_page(tree.storage, root.number);
}

}  // namespace

void idx_delete_key(const IdxTree& tree, IdxPath path) {
    IdxStorage& storage = tree.storage;
    int position = path.back().match.position;
    for (int height = 0; position != 0 && !storage.failed(); ++height) {
        IdxNodePage node = std::move(path.back().node);
        path.pop_back();
        idx_remove_node_key(node, position);
        storage.write_node(node);

        if (path.empty()) {
            if (node.internal && node.keys.empty()) idx_replace_root(tree, node);
            return;
        }
        if (position == 1 && !node.keys.empty() && node.left != 0) {
            const std::string first_key = node.keys.front().text;
            idx_replace_separator(tree, first_key, height);
            path = path_to_height(tree, first_key, height + 1);
            node = storage.read_node(node.number);  // a split may have given it another parent
        }
        position = merge_with_sibling(storage, node, path.back());
    }
}

IdxPath idx_close_gaps(const IdxTree& tree, IdxPath path, std::string_view key) {
    for (int round = 0; round < kIdxMaxDepth; ++round) {
        const auto gap = std::ranges::find_if(path, &IdxNodeMatch::in_gap, &IdxPathStep::match);
        if (gap == path.end()) return path;
        idx_replace_separator(tree, gap->node.keys.front().text, static_cast<int>(path.end() - gap) - 1);
        path = idx_search_key(tree, key);
    }
    tree.storage.report_damage();
    return path;
}

}  // namespace zqr
