/*
 * Offers the next locked skin in a box. The closet turns it on and off with HandleMysteryBoxEnable
 * and HandleMysteryBoxDisable; in between, an open tap picks a skin and tries to unlock it, and
 * the unlock event refreshes the box and reveals the skin.
 */
#include "game/UI/Closet/ShopMysteryBoxWidget.h"

#include "game/Core/Events/SkinProgressEvents.h"
#include "game/Systems/CosmeticsSystem/SkinProgressionSystem.h"
#include "game/UI/RewardPanel/RewardPanel.h"

namespace Ostrand::UI {

using namespace Engine;
using Core::SkinProgressionSystem;

ENGINE_TYPE(ShopMysteryBoxWidget, Component);

void ShopMysteryBoxWidget::Describe(TypeBuilder<ShopMysteryBoxWidget>& type) {
    type.Field("openBoxButton", &ShopMysteryBoxWidget::openBoxButton).Field("visuals", &ShopMysteryBoxWidget::visuals);
}

void ShopMysteryBoxWidget::OnCreate() {
    openBoxButton->OnClick.Subscribe(this, &ShopMysteryBoxWidget::HandleOpenButtonClick);
}

void ShopMysteryBoxWidget::UpdateVisuals() {
    const Ref<SkinProgressionSystem> progression = SkinProgressionSystem::Instance();
    // A missing progression system and a negative index both mean no box.
    const bool hasBox = progression && progression->GetNextUnlockIndex() >= 0;
    if (!hasBox) OnVisualsDisabled();
    visuals->SetActive(hasBox);
}

void ShopMysteryBoxWidget::HandleMysteryBoxEnable() {
    UpdateVisuals();
    Core::SkinProgressEvents::OnUnlockSkin.Subscribe(this, &ShopMysteryBoxWidget::HandleSkinUnlock);
}

void ShopMysteryBoxWidget::HandleMysteryBoxDisable() {
    Core::SkinProgressEvents::OnUnlockSkin.Unsubscribe(this);
}

void ShopMysteryBoxWidget::HandleOpenButtonClick() {
    const Ref<SkinProgressionSystem> progression = SkinProgressionSystem::Instance();
    if (!progression) return;
    // Stored before the unlock starts, since HandleSkinUnlock needs it for the reveal.
    _skinToUnlock = progression->SelectNextUnlock();
    if (_skinToUnlock) progression->TryUnlockWithRv();
}

void ShopMysteryBoxWidget::HandleSkinUnlock() {
    UpdateVisuals();
    // If no skin was picked here, only the visuals are refreshed.
    if (_skinToUnlock) RewardPanel::Instance()->Show().InitMysteryBoxReward(_skinToUnlock);
}

}
