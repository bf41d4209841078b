/*
 * Picks a guard near the rocket, flies there along a raised curve and stuns him on arrival.
 * Casting chooses and marks the guard, measures the curve once and frees the rocket from its
 * parent; the frame update then moves it until the curve parameter reaches 1, which triggers the
 * hit and destroys the rocket. The search leaves its guard in a member that casting and the hit
 * both read, so a search in mid-flight would change who is stunned.
 */
#include "game/Systems/AbilitiesSystem/AbilityBehaviours/RocketAbilityBehaviour.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Entity.h"
#include "framework/Audio/AudioManager.h"
#include "game/Core/Actors/IPolice.h"
#include "game/Core/Actors/PlayerDataProvider.h"
#include "platform/IHaptics.h"
#include "platform/Services.h"

namespace Ostrand::Abilities {

using namespace Engine;
using Velmor::Audio::AudioManager;

ENGINE_TYPE(RocketAbilityBehaviour, AAbilityBehaviour);

namespace {

void PlaySfx(const Velmor::Audio::Sfx& sfx) {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySfx(sfx);
}

}

void RocketAbilityBehaviour::Describe(TypeBuilder<RocketAbilityBehaviour>& type) {
    type.Base<AAbilityBehaviour>()
        .Field("stunDurationSeconds", &RocketAbilityBehaviour::stunDurationSeconds)
        .Field("detectionRadius", &RocketAbilityBehaviour::detectionRadius)
        .Field("targetLayer", &RocketAbilityBehaviour::targetLayer)
        .Field("rocketSpeed", &RocketAbilityBehaviour::rocketSpeed)
        .Field("arcHeight", &RocketAbilityBehaviour::arcHeight)
        .Field("rocketTransform", &RocketAbilityBehaviour::rocketTransform)
        .Field("crosshairPrefab", &RocketAbilityBehaviour::crosshairPrefab)
        .Field("explosionVfxPrefab", &RocketAbilityBehaviour::explosionVfxPrefab)
        .Field("hitFxPrefab", &RocketAbilityBehaviour::hitFxPrefab)
        .Field("flightSfxSDefinition", &RocketAbilityBehaviour::flightSfxSDefinition)
        .Field("explosionSfxSDefinition", &RocketAbilityBehaviour::explosionSfxSDefinition);
}

// Nearest by straight distance from the rocket itself; on a tie the one that the query gave first stays.
Ref<Transform> RocketAbilityBehaviour::GetTarget(Vec3 originPos) {
    std::vector<Ref<Collider>> colliders = Physics::OverlapSphere(originPos, detectionRadius, targetLayer);
    // The cap counts colliders before guards are filtered out, so a collider without a guard, or a
    // second one on the same guard, also uses up one of the ten places.
    if (colliders.size() > MaxTargets) colliders.resize(MaxTargets);

    // Cleared first, so that a search that finds nobody leaves no guard from an earlier one.
    _currentPoliceTarget = nullptr;
    Ref<Transform> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Ref<Collider>& collider : colliders) {
        if (!collider) continue;
        const Ref<Core::IPolice> guard = collider->GetEntity().GetComponentAbove<Core::IPolice>();
        if (!guard || guard->IsTargetedByRocketAbility()) continue;
        const float distance = glm::distance(GetTransform().Position(), collider->GetTransform().Position());
        if (distance >= bestDistance) continue;
        bestDistance = distance;
        best = &guard->GetPoliceTransform();
        _currentPoliceTarget = guard;
    }
    return best;
}

// Runs the same search as Cast, but around the cat, and marks nobody. Cast searches again from the
// rocket's own position, so its result may differ.
bool RocketAbilityBehaviour::CanSpawnBehaviour() {
    const Ref<Transform> cat = Core::PlayerDataProvider::GetPlayerTransform();
    if (!cat) {
        Log::Error("Player transform is null. Cannot spawn ability.");
        return false;
    }
    return static_cast<bool>(GetTarget(cat->Position()));
}

// On failure the rocket destroys itself and returns false, so the caller must not go on using it.
bool RocketAbilityBehaviour::Cast() {
    _currentTarget = GetTarget(GetTransform().Position());
    if (!_currentTarget) {
        Log::Error("Target is null. Cannot cast ability.");
        GetEntity().Destroy();
        return false;
    }
    // From here on GetTarget passes this guard over, so a second rocket picks another one.
    if (_currentPoliceTarget) _currentPoliceTarget->SetTargetedByRocketAbility(true);
    if (crosshairPrefab)
        _spawnedCrosshair =
            &Instantiate(*crosshairPrefab, _currentTarget->Position(), Quat(1, 0, 0, 0), &_currentTarget->GetEntity());

    _startPos = GetTransform().Position();
    _curveT = 0;
    // Measured once against the guard's position at launch. It sets the flight time, arc length
    // over speed, even if he moves afterwards.
    _arcLength = EstimateArcLength(_startPos, _currentTarget->Position(), arcHeight, 10);
    // Detached with its world position kept, so that the cat's movement doesn't carry the rocket
    // along.
    GetEntity().SetParent(nullptr, EKeep::World);
    PlaySfx(flightSfxSDefinition);
    return true;
}

// A quadratic Bezier curve whose control point lies `height` above the midpoint. The curve itself
// rises half of that: with height 2 and level ends, the point at t = 0.5 is 1 above them.
Vec3 RocketAbilityBehaviour::ArcPoint(Vec3 start, Vec3 end, float height, float t) {
    const Vec3 control = (start + end) / 2.0f + Vec3(0, 1, 0) * height;
    const float u = 1 - t;
    return u * u * start + 2 * u * t * control + t * t * end;
}

// Adds up straight chords, so the result is never longer than the true curve; more segments bring
// it closer.
float RocketAbilityBehaviour::EstimateArcLength(Vec3 start, Vec3 end, float height, int segments) {
    if (segments <= 0) return 0;
    float length = 0;
    Vec3 previous = start;
    for (int i = 1; i <= segments; ++i) {
        const Vec3 point = ArcPoint(start, end, height, static_cast<float>(i) / static_cast<float>(segments));
        length += glm::distance(previous, point);
        previous = point;
    }
    return length;
}

void RocketAbilityBehaviour::OnFrame() {
    if (!_currentTarget) return;
    const float delta = Time::Delta();
    // Progress is the share of the arc flown: at speed 5 over a length of 10, a frame of 0.02 s
    // adds 0.01, which makes a flight of 2 s. A zero length goes straight to 1 instead of dividing
    // by zero.
    _curveT = _arcLength > 0 ? Math::Clamp01(_curveT + delta * rocketSpeed / _arcLength) : 1;

    const Vec3 previous = GetTransform().Position();
    // The end point is read anew each frame, so the curve bends after a moving guard.
    const Vec3 position = ArcPoint(_startPos, _currentTarget->Position(), arcHeight, _curveT);
    GetTransform().SetPosition(position);

    Vec3 step = position - previous;
    // Compares the squared length, about 0.00001 units of movement; a shorter step gives no usable
    // heading, so the rotation stays as it is.
    if (glm::dot(step, step) >= 9.9999994e-11f) {
        if (glm::length(step) > 1e-5f) step = glm::normalize(step);
        const Quat wanted = Math::FromToRotation(Vec3(0, 1, 0), step);
        // Turns the rocket's local up axis towards its path, closing a fifth of the gap in a 0.02
        // s frame; the cap at 1 prevents overshoot in frames longer than 0.1 s.
        GetTransform().SetRotation(Math::Slerp(GetTransform().Rotation(), wanted, std::min(delta * 10, 1.0f)));
    }
    if (rocketTransform) {
        // One full turn a second, applied to the separate model transform so that it doesn't
        // disturb the heading set above.
        _barrelRollAngle += delta * 360;
        rocketTransform->SetLocalRotation(Math::FromEuler({0, _barrelRollAngle, 0}));
    }
    if (_curveT >= 1) OnHitTarget();
}

void RocketAbilityBehaviour::OnHitTarget() {
    if (_currentPoliceTarget) _currentPoliceTarget->GetStunned(stunDurationSeconds);
    // The crosshair hangs on the guard, not on the rocket, so it has to be destroyed separately.
    if (_spawnedCrosshair) _spawnedCrosshair->Destroy();
    Platform::Services::Get<Platform::IHaptics>().Play(Platform::EHapticPreset::SoftImpact);
    if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->StopSfx(flightSfxSDefinition);
        audio->PlaySfx(explosionSfxSDefinition);
    }
    const Vec3 here = GetTransform().Position();
    if (explosionVfxPrefab) Instantiate(*explosionVfxPrefab, here);
    if (hitFxPrefab) Instantiate(*hitFxPrefab, here);
    // With no target OnFrame returns at once, so the hit cannot run twice.
    _currentTarget = nullptr;
    GetEntity().Destroy();
}

}
