#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Animator;
}

namespace Ostrand::Game {

/// The far door of a teleport pair, where the cat comes out.
class Teleport_Exit final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Teleport_Exit>& type);

    Engine::Ref<Engine::Animator> Animator() const { return animator; }

private:
    Engine::Ref<Engine::Animator> animator;
};

/// The near door: the cat that walks into it travels to its exit.
class Teleport_Enter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Teleport_Enter>& type);

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    bool _isEntrance = true;
    Engine::Ref<Teleport_Exit> _relatedExit;
};

}
