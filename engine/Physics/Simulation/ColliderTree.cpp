/*
 * Finds colliders by their bounds through Bullet's dynamic tree. Changes are only noted at first:
 * `MarkStale` queues a serial, and `Refresh`, which every query runs first, recomputes the queued
 * places. A second queue gathers what has moved until `TakeMoves` hands it out, together with the
 * space that removed colliders left. Serials may outlive their entries in both queues, so each is
 * looked up again before use.
 */
#include "engine/Physics/Simulation/ColliderTree.h"

#include "engine/Physics/Simulation/BulletMath.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Engine {

namespace {

/// What has moved once gets this much room to move on in before the tree changes again.
constexpr float RoomToMove = 0.25f;
/// Bullet's own default searches groups of 128 leaves exhaustively, which takes milliseconds each.
constexpr int LeavesSearchedExhaustively = 4;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

struct LeafList final : btDbvt::ICollide {
    void Process(const btDbvtNode* node) override { found.push_back(static_cast<const PlacedCollider*>(node->data)); }
    using ICollide::Process;

    std::vector<const PlacedCollider*> found;
};

}

ColliderTree::ColliderTree() : _tree(std::make_unique<btDbvt>()) {}

ColliderTree::~ColliderTree() = default;

void ColliderTree::Add(Collider& collider) {
    // The serial is kept when a collider is removed and added again, so its place in the order of
    // results stays the same.
    if (collider._serial == 0) collider._serial = ++_lastSerial;
    Leaf& leaf = _leaves[collider._serial];
    leaf.collider = collider;
    leaf.serial = collider._serial;
    MarkStale(collider);
}

void ColliderTree::Remove(const Collider& collider) {
    const auto removed = _leaves.extract(collider._serial);
    // A collider that goes before the first refresh was never in the tree and leaves no space
    // behind.
    if (!removed || !removed.mapped().node) return;
    _tree->remove(removed.mapped().node);
    Bounds vacated = removed.mapped().bounds;
    // Covers the place last handed out as well as the latest one, if it has moved in between.
    if (removed.mapped().before) vacated.Include(*removed.mapped().before);
    _vacated.push_back(vacated);
}

void ColliderTree::MarkStale(const Collider& collider) {
    const auto found = _leaves.find(collider._serial);
    if (found == _leaves.end()) return;
    // Two separate flags, because `Refresh` clears this one and `TakeMoves` the next. A collider
    // can be refreshed many times between two calls of `TakeMoves`.
    if (!std::exchange(found->second.isStale, true)) _stale.push_back(collider._serial);
    if (std::exchange(found->second.hasMoved, true)) return;
    _moved.push_back(collider._serial);
    // Taken at the first move only, and before a refresh overwrites the bounds, so that it stays
    // the place where the whole move began.
    if (found->second.node) found->second.before = found->second.bounds;
}

// The collider must have been added; `at` throws for one that was not.
const PlacedCollider& ColliderTree::PlaceOf(const Collider& collider) {
    Refresh();
    return _leaves.at(collider._serial);
}

std::vector<const PlacedCollider*> ColliderTree::Near(const Bounds& bounds, LayerMask layers) {
    Refresh();
    LeafList leaves;
    _tree->collideTV(_tree->m_root, VolumeOf(bounds), leaves);
    // The tree's volumes may be larger than the colliders by the room to move, so the exact bounds
    // are compared again.
    std::erase_if(leaves.found, [&](const PlacedCollider* placed) {
        return !placed->bounds.Overlaps(bounds) || !layers.Contains(placed->collider->GetLayer());
    });
    // The order in the tree depends on how it was built and balanced; serials make the results
    // repeatable.
    std::ranges::sort(leaves.found, {}, &PlacedCollider::serial);
    return std::move(leaves.found);
}

std::vector<ColliderMove> ColliderTree::TakeMoves() {
    Refresh();
    std::vector<ColliderMove> moves;
    for (const uint64_t serial : std::exchange(_moved, {})) {
        const auto found = _leaves.find(serial);
        if (found == _leaves.end()) continue;
        Leaf& leaf = found->second;
        leaf.hasMoved = false;
        Bounds swept = leaf.bounds;
        // The bounds of the start and the end together; the exchange empties `before` for the next
        // move.
        if (leaf.before) swept.Include(*std::exchange(leaf.before, std::nullopt));
        moves.push_back({&leaf, swept});
    }
    // Without a collider, an entry tells only that this space has become free.
    for (const Bounds& vacated : std::exchange(_vacated, {})) moves.push_back({nullptr, vacated});
    return moves;
}

void ColliderTree::Refresh() {
    for (const uint64_t serial : _stale)
        if (const auto found = _leaves.find(serial); found != _leaves.end()) Place(found->second);
    _stale.clear();

    // A level adds its walls row by row, which grows a lopsided tree.
    if (_addedSinceBalancing * 2 <= _tree->m_leaves) return;
    _tree->optimizeTopDown(LeavesSearchedExhaustively);
    _addedSinceBalancing = 0;
}

void ColliderTree::Place(Leaf& leaf) {
    leaf.isStale = false;
    leaf.shape = leaf.collider->Shape();
    leaf.bounds = leaf.shape.GetBounds();
    btDbvtVolume volume = VolumeOf(leaf.bounds);
    if (leaf.node) {
        // Bullet leaves the tree alone while the new volume still fits in the roomy old one. It
        // enlarges `volume` itself otherwise, which is why that is a separate copy from the exact
        // `bounds`.
        _tree->update(leaf.node, volume, RoomToMove);
    } else {
        // The tree holds this address as an untyped pointer. `LeafList` reads it back as a
        // `PlacedCollider`, so it must go in as that type, and the entry must stay where it is in
        // memory.
        leaf.node = _tree->insert(volume, static_cast<PlacedCollider*>(&leaf));
        ++_addedSinceBalancing;
    }
}

}
