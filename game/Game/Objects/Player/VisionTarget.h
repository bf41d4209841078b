#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Game {

/// Marks what guards look at: the cat. The one created last is found.
class VisionTarget final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VisionTarget>& type);

    /// Empty once it is destroyed with its scene.
    static Engine::Ref<VisionTarget> Instance() { return *instance; }

private:
    void OnCreate() override { *instance = this; }

    static inline Engine::Global<Engine::Ref<VisionTarget>> instance;
};

}
