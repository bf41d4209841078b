#pragma once

#include "engine/Scene/Component.h"
#include "game/Game/LevelManagement/LevelLoop.h"

namespace Ostrand::Game {

/// Stands in for the level in a scene that has no game controller, such as a yard to try guards in: it runs for as
/// long as the scene is open, and a loss or a win is only logged.
class YardLevel final : public Engine::Component, public ILevelLoop {
public:
    static void Describe(Engine::TypeBuilder<YardLevel>& type);

    bool IsLevelRunningNormally() const override { return isLevelRunning; }
    void SetCurrentLevelFailed(Core::ELevelFailReason reason, int catLevelFailImageIndex) override;
    void SetCurrentLevelFinishedSuccessfully() override;
    void SetCatDidTheFirstMovementInCurrentLevel() override {}
    void PlayElectricShockFeedback() override {}
    Engine::LayerMask PoliceVisionLayerMask() const override { return visionLayers; }
    Engine::LayerMask PoliceDetectionLayerMask() const override { return detectionLayers; }

private:
    void OnEnable() override { LevelLoop::Register(*this); }
    void OnDisable() override { LevelLoop::Unregister(*this); }

    Engine::LayerMask visionLayers;
    Engine::LayerMask detectionLayers;
    bool isLevelRunning = true;
};

}
