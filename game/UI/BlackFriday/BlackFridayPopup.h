#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "game/Systems/BlackFridaySystem/OfferItem.h"
#include "game/Systems/LevelActionQueue/IActionQueueable.h"
#include "game/UI/Base/UIGroup.h"

namespace Ostrand::BlackFriday {

/// The sale's pop-up: a row for each offer that suits the player, and the time left. It closes when the sale ends
/// and when nothing is left to buy.
class BlackFridayPopup final : public UI::UIGroup {
public:
    static void Describe(Engine::TypeBuilder<BlackFridayPopup>& type);

    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    Engine::Ref<Engine::Entity> rows;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Label> timeLeft;
    std::vector<Engine::Ref<OfferItem>> _offerItems;
};

/// Opens the sale's pop-up from the menu button, and by itself once a run at the start of the level that the sale
/// names, in turn with whatever else that start shows; and takes it away when the sale ends. It stays active while the
/// pop-up comes and goes.
class BlackFridayPopupOpener final : public Engine::Component, public Core::IActionQueueable {
public:
    static void Describe(Engine::TypeBuilder<BlackFridayPopupOpener>& type);

    Core::EQueueType ActionQueueType() const override { return Core::EQueueType::LevelStart; }
    Core::EActionKind ActionKind() const override { return Core::EActionKind::Sale; }
    void StartAction() override;

private:
    void OnCreate() override;
    void HandleLevelLoaded();
    void HandlePurchaseComplete();

    Engine::Ref<BlackFridayPopup> popup;
};

}
