#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "game/Systems/BlackFridaySystem/OfferItem.h"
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

/// Opens the sale's pop-up from the menu button, and takes it away when the sale ends. It stays active while the
/// pop-up comes and goes.
class BlackFridayPopupOpener final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BlackFridayPopupOpener>& type);

private:
    void OnCreate() override;
    void HandlePurchaseComplete();

    Engine::Ref<BlackFridayPopup> popup;
};

}
