#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Game {

/// The exit: the cat that walks into it wins the level, while the level is being played.
class LevelSuccessArea final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LevelSuccessArea>& type);

private:
    void OnTriggerEnter(Engine::Collider& other) override;
};

}
