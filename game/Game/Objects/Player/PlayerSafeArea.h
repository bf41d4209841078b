#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Game {

/// A trigger volume in which the cat is safe: while it stands in one, `Player::IsInTheSafeArea` holds.
class PlayerSafeArea final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerSafeArea>& type);

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

}
