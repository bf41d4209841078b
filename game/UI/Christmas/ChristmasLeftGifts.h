#pragma once

#include "engine/Localization/LocalizedString.h"
#include "engine/Scene/Component.h"
#include "game/Systems/LevelActionQueue/IActionQueueable.h"
#include "game/Systems/Rewards/RewardDefinitions.h"

#include <deque>

namespace Ostrand::UI {

/// Says what the free gifts were that the tree still held when Christmas ended: one reward panel after another, with a
/// note of why, in their turn among what opens at a level's start.
class ChristmasLeftGifts final : public Engine::Component, public Core::IActionQueueable {
public:
    static void Describe(Engine::TypeBuilder<ChristmasLeftGifts>& type);

    Core::EQueueType ActionQueueType() const override { return Core::EQueueType::LevelStart; }
    Core::EActionKind ActionKind() const override { return Core::EActionKind::Reward; }
    void StartAction() override { ShowNext(); }

private:
    void OnCreate() override;
    void ShowNext();

    Engine::LocalizedString noteKey;

    std::deque<Engine::Ref<Velmor::Rewards::ARewardDefinition>> _toShow;
};

}
