#pragma once

#include "engine/Physics/Collider.h"

#include <unordered_map>

struct btDbvt;
struct btDbvtNode;

namespace Engine {

/// A running collider, with the shape that it has now.
struct PlacedCollider {
    Ref<Collider> collider;
    uint64_t serial = 0; ///< Counts up as colliders first run. Whatever must have an order has this one.
    CollisionShape shape;
    Bounds bounds;
};

/// Where a collider was and is, after it moved, changed, started or stopped running.
struct ColliderMove {
    const PlacedCollider* placed = nullptr; ///< Null once it has stopped.
    Bounds swept;                           ///< Takes in both places.
};

/// Finds the running colliders by place. It looks at a collider again only after that has moved or changed.
/// The pointers that it answers with hold until a collider stops running.
class ColliderTree {
public:
    ColliderTree();
    ~ColliderTree();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void MarkStale(const Collider& collider);

    const PlacedCollider& PlaceOf(const Collider& collider);
    /// Those whose bounds overlap these, by serial.
    std::vector<const PlacedCollider*> Near(const Bounds& bounds, LayerMask layers);
    /// Those that have moved, changed, started or stopped since the last call.
    std::vector<ColliderMove> TakeMoves();

private:
    struct Leaf : PlacedCollider {
        btDbvtNode* node = nullptr;
        bool isStale = false;
        bool hasMoved = false;
        std::optional<Bounds> before; ///< Where it was when it first moved after the last call.
    };

    void Refresh();
    void Place(Leaf& leaf);

    std::unique_ptr<btDbvt> _tree;
    std::unordered_map<uint64_t, Leaf> _leaves;
    std::vector<uint64_t> _stale;
    std::vector<uint64_t> _moved;
    std::vector<Bounds> _vacated;
    uint64_t _lastSerial = 0;
    int _addedSinceBalancing = 0;
};

}
