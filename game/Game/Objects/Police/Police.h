#pragma once

#include "engine/Scene/Component.h"
#include "game/Core/Actors/IPolice.h"

namespace Ostrand::Game {

/// A guard: it patrols, watches with its cone and, in its default state, tries every third frame to catch the cat.
class Police final : public Engine::Component, public Core::IPolice {
public:
    static void Describe(Engine::TypeBuilder<Police>& type);

    bool IsDead() const;
    bool IsTargetedByRocketAbility() const override { return isTargetedByRocketAbility; }
    void SetTargetedByRocketAbility(bool isTargeted) override { isTargetedByRocketAbility = isTargeted; }
    Engine::Transform& GetPoliceTransform() const override { return GetTransform(); }

    void CatchPlayer();
    void CatchLethalCat();
    void SetElectrocuted(float delayInSeconds);
    void GetShot();
    void Die();
    void GetStunned(float duration) override;
    /// Back to patrolling, after the cat it caught was revived on the spot.
    void ResetPolice();
    void ResumeCurrentAction();
    /// A guard that waits at its first point leaves it at once.
    void OnboardingForceMove();

private:
    // Filled in with the guard.
    bool isTargetedByRocketAbility = false;
};

}
