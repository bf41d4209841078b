#pragma once

#include "engine/Scene/Component.h"

namespace Velmor::Systems {

/// Binds components that act as systems, when it is created.
class BehaviourSystemBinder final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BehaviourSystemBinder>& type);

private:
    void OnCreate() override;

    std::vector<Engine::Ref<Engine::Component>> systems;
};

}
