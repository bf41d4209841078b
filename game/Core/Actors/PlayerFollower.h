#pragma once

#include "engine/Scene/Component.h"
#include "framework/Core/Observables/Observable.h"

#include <deque>

namespace Ostrand::Core {

/// Walks the path that the cat has walked, a step behind it. It stays where it is while there is no cat.
class PlayerFollower final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerFollower>& type);

    /// Off at first. Switching it on jumps to the cat.
    void SetFollowEnabled(bool enable);
    /// 1 while it walks, and otherwise 0.
    const Velmor::Core::IObservable<float>& MoveSpeed() const { return _moveSpeed; }

private:
    void OnCreate() override;
    void OnFrame() override;
    /// How many followers walk between it and the cat.
    int PlaceInTrail() const;

    void SetFollowing(bool isFollowing);
    void Record(Engine::Vec3 catPosition);
    void Follow();
    void WalkTowards(Engine::Vec3 waypoint);

    float recordInterval = 0.1f;
    float minRecordDistance = 1;
    float baseSpeed = 1;
    float maxSpeedModifier = 5;
    float turnSpeed = 10;
    float teleportDistanceMultiplier = 3; ///< It jumps when its waypoint is this many `minRecordDistance` away.
    /// Its place among the cat's followers: it walks a recorded step behind each one of a lower rank that follows too,
    /// so that two followers of one cat walk one behind the other, not one inside the other.
    int trailRank = 0;

    std::deque<Engine::Vec3> _samples;
    Engine::Vec3 _lastRecordedPos{0};
    float _recordTimer = 0;
    bool _isEnabled = false;
    bool _isFollowing = false;
    Velmor::Core::Observable<float> _moveSpeed;
};

}
