#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Game {

class Player;
class Police;

/// A volume that, while switched on, electrocutes the cat and every living guard in it. It starts off; its buttons
/// switch it.
class ElectricFence final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ElectricFence>& type);

    bool IsActive() const { return _isActive; }
    /// Shows the live part exactly while the fence is on.
    void SetIsActive(bool isActive);

private:
    void OnCreate() override { SetIsActive(false); }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Ref<Engine::Entity> _activatablePart;
    bool _isActive = false;
    Engine::Ref<Player> _cachedPlayer;
    std::unordered_map<const Engine::Collider*, Engine::Ref<Police>> _cachedPolices;
};

}
