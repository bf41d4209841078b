#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Scene/Component.h"

namespace Ostrand::Onboarding {

class InWorldUI_Item;

}

namespace Ostrand::ChallengeLevels {

class CLBridgeTile;

/// The bridge lesson of the first challenge: points at a tile to take, then at the bridge, until a tile has been laid
/// once in the game.
class CLInGameOnboarding final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CLInGameOnboarding>& type);

    enum class State { Inactive, WaitingForCollect, WaitingForBuild, Finished };

    static constexpr float HideSeconds = 0.5f;

    State CurrentState() const { return _state; }
    void SetState(State state);

private:
    void OnCreate() override { SetState(State::Inactive); }
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnAnyBridgeTileCollect(CLBridgeTile& tile);
    void OnAnyBridgeTilePlaced(CLBridgeTile& tile);
    /// Hides the group once its items have played their way out. Owned by the lesson, so that it ends with it.
    void DeactivateLater(Engine::Ref<Engine::Entity> group);

    Engine::Ref<Engine::Entity> _goCollect;
    Engine::Ref<Onboarding::InWorldUI_Item> _inWorldUIItem_CollectArrow;
    Engine::Ref<Onboarding::InWorldUI_Item> _inWorldUIItem_CollectText;
    Engine::Ref<Engine::Entity> _goBuild;
    Engine::Ref<Onboarding::InWorldUI_Item> _inWorldUIItem_BuildArrow;
    Engine::Ref<Onboarding::InWorldUI_Item> _inWorldUIItem_BuildText;
    State _state = State::Inactive;
};

}
