#pragma once

#include "engine/Scene/Layer.h"
#include "framework/Audio/AudioDefinitions.h"
#include "game/Core/Actors/IPolice.h"
#include "game/Systems/AbilitiesSystem/API/AAbilityBehaviour.h"

namespace Ostrand::Abilities {

/// Flies an arc from the cat to the nearest guard in range who is not stunned or aimed at yet, and stuns him.
class RocketAbilityBehaviour final : public AAbilityBehaviour {
public:
    static void Describe(Engine::TypeBuilder<RocketAbilityBehaviour>& type);

    static constexpr int MaxTargets = 10;

    bool Cast() override;
    Engine::Ref<Engine::Transform> GetTarget(Engine::Vec3 originPos) override;
    bool CanSpawnBehaviour() override;

    /// The length of the arc from `start` to `end`, over `segments` straight pieces.
    static float EstimateArcLength(Engine::Vec3 start, Engine::Vec3 end, float height, int segments);
    static Engine::Vec3 ArcPoint(Engine::Vec3 start, Engine::Vec3 end, float height, float t);

private:
    void OnFrame() override;
    void OnHitTarget();

    float stunDurationSeconds = 10;
    float detectionRadius = 20;
    Engine::LayerMask targetLayer;
    float rocketSpeed = 5;
    float arcHeight = 2;
    Engine::Ref<Engine::Transform> rocketTransform;
    Engine::Ref<Engine::Entity> crosshairPrefab;
    Engine::Ref<Engine::Entity> explosionVfxPrefab;
    Engine::Ref<Engine::Entity> hitFxPrefab;
    Velmor::Audio::Sfx flightSfxSDefinition;
    Velmor::Audio::Sfx explosionSfxSDefinition;

    Engine::Ref<Engine::Transform> _currentTarget;
    Engine::Ref<Core::IPolice> _currentPoliceTarget;
    float _curveT = 0;
    Engine::Vec3 _startPos{0};
    float _barrelRollAngle = 0;
    Engine::Ref<Engine::Entity> _spawnedCrosshair;
    float _arcLength = 0;
};

}
