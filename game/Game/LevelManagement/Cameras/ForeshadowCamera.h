#pragma once

#include "engine/Scene/Component.h"
#include "game/Systems/LevelActionQueue/IActionQueueable.h"

namespace Ostrand::Game {

/// A short flight of the view to the level's point of interest before play begins, once for each level number. It
/// waits its turn in the level-start queue and holds the player's input while it runs.
class ForeshadowCamera final : public Engine::Component, public Core::IActionQueueable {
public:
    static void Describe(Engine::TypeBuilder<ForeshadowCamera>& type);

    /// The level number at which the tour last ran.
    static constexpr std::string_view LastShownLevel = "lastForeshadowLevel";

    Core::EQueueType ActionQueueType() const override { return Core::EQueueType::LevelStart; }
    void StartAction() override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Routine Tour();
    void ToggleCameras();
    void Finish();

    float initialWaitTime = 0.5f;
    /// Seconds for each way, there and back.
    float cameraLerpSpeed = 1.5f;
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::Transform> origin;
    Engine::Ref<Engine::Entity> virtualCam;

    bool _isTouring = false;
    int _toggles = 0;
};

}
