#pragma once

#include "game/Systems/LevelActionQueue/IActionQueueable.h"
#include "game/UI/Base/UIGroup.h"

namespace Ostrand::UI {

/// The win screen from `LevelEndPanelEnableLevel` on: the level's coins, an advert that doubles them, and the bar
/// towards the next skin, with the mystery box that holds it when the bar fills.
class LevelSuccessPanel final : public UIGroup, public Core::IActionQueueable {
public:
    static void Describe(Engine::TypeBuilder<LevelSuccessPanel>& type);

    Core::EQueueType ActionQueueType() const override { return Core::EQueueType::LevelEndSuccess; }
    void StartAction() override;
    void HideEndLevelPanel() { CloseWithDefaultDelay(); }
    void SetGoodJobTextVisibility(bool isVisible);

private:
    // Filled in with the screen.
};

}
