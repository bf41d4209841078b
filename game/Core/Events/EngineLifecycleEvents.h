#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Core {

/// A component's hooks, for what is not a component. They are raised while an `EngineLifecycleRunner` runs.
struct EngineLifecycleEvents {
    static inline Engine::GlobalEvent<> OnFrame;
    static inline Engine::GlobalEvent<> OnPhysicsStep;
    static inline Engine::GlobalEvent<> OnLateFrame;
    static inline Engine::GlobalEvent<> OnAppQuit;
    static inline Engine::GlobalEvent<bool /*isPaused*/> OnAppPause;
};

class EngineLifecycleRunner final : public Engine::Component {
private:
    void OnFrame() override { EngineLifecycleEvents::OnFrame(); }
    void OnPhysicsStep() override { EngineLifecycleEvents::OnPhysicsStep(); }
    void OnLateFrame() override { EngineLifecycleEvents::OnLateFrame(); }
    void OnQuit() override { EngineLifecycleEvents::OnAppQuit(); }
    void OnPause(bool isPaused) override { EngineLifecycleEvents::OnAppPause(isPaused); }
};

}
