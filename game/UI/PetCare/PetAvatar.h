#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Render/Cameras/Camera.h"
#include "game/Systems/PetCareSystem/PetCareTypes.h"

namespace Ostrand::PetCare {

/// The one kitten that the pet screens show, filmed far from the level into a texture: its body, cage, dirt and the
/// camera. The view that asked last with the highest priority decides whether cage and body show.
class PetAvatarHelper final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetAvatarHelper>& type);

    static Engine::Ref<PetAvatarHelper> Instance() { return *instance; }

    Engine::Ref<Engine::Entity> catBody;
    Engine::Ref<Engine::Entity> cage;
    std::vector<Engine::Ref<Engine::Entity>> dirtObjects;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Camera> camera;

private:
    void OnCreate() override { *instance = this; }

    static inline Engine::Global<Engine::Ref<PetAvatarHelper>> instance;
};

/// A screen's picture of the kitten in a mood.
class PetAvatar final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetAvatar>& type);

    /// The priority of the view that last set cage and body, or -1.
    static int LastPriority() { return lastPriority->value_or(-1); }
    /// The trigger that a state plays on the screens' kitten; none for activities other than eating and petting.
    static std::optional<std::string_view> TriggerOf(EPetState state);

    void SetState(EPetState state);
    void SetBodyAndCage();
    void HandleDirtValueChanged(float value, float maxValue = 1);
    void OnClose();
    void ForceShowDirt() { HandleDirtValueChanged(1); }
    void ForceClean() { HandleDirtValueChanged(0); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Initialize();

    bool showCage = false;
    bool showBody = true;
    bool isHudAvatar = false;
    int priority = 0;
    bool _isInitialized = false;

    static inline Engine::Global<std::optional<int>> lastPriority;
};

}
