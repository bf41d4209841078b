#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Game {

class PoliceAnimationController;

/// A patrol point: the guard walks to where it stands, then waits there facing the way it faces.
class MovePointInfo final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MovePointInfo>& type);

    float WaitingDuration() const { return waitingDuration; }

private:
    float waitingDuration = 1;
};

/// The guard's patrol points, in walking order. Points placed inside the guard are left behind in the world at start,
/// so that they stay put while he walks.
class PolicePointMoveController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PolicePointMoveController>& type);

    const std::vector<Engine::Ref<MovePointInfo>>& Points() const { return _points; }
    void SetPoints(std::vector<Engine::Ref<MovePointInfo>> points) { _points = std::move(points); }
    /// Moves the points that sit inside the guard out to his parent, where they stand.
    void DetachPoints();

private:
    void OnCreate() override { DetachPoints(); }

    std::vector<Engine::Ref<MovePointInfo>> _points;
};

/// How fast a guard that turns on the spot turns, in degrees a second.
class PoliceInfinitRotationController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PoliceInfinitRotationController>& type);

    float GetRotationSpeed() const { return _rotationSpeed; }
    void ResetAction(PoliceAnimationController& animations);

private:
    float _rotationSpeed = 4;
};

}
