#pragma once

namespace Engine {

class Transform;

}

namespace Ostrand::Core {

/// A guard, as the rocket sees one.
class IPolice {
public:
    virtual ~IPolice() = default;

    virtual bool IsTargetedByRocketAbility() const = 0;
    virtual Engine::Transform& GetPoliceTransform() const = 0;
    virtual void SetTargetedByRocketAbility(bool isSelected) = 0;
    /// For that many seconds.
    virtual void GetStunned(float duration) = 0;
};

}
