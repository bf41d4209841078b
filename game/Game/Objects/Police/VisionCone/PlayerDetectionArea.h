#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Game {

/// A trigger volume that reports the cat, with its root entity, in every physics step that it stays inside.
class PlayerDetectionArea final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerDetectionArea>& type);

    Engine::Event<Engine::Entity&> OnPlayerDetected;

private:
    void OnTriggerStay(Engine::Collider& other) override;
};

}
