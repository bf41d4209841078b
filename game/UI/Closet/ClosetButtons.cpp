/*
 * Draws the closet's tab buttons and wires the button that leads there. A tab button is passive:
 * its owner listens to its click and calls SetIsSelected, which changes sprite, height and text
 * size together. The menu button needs no owner, since it subscribes to its own click and asks the
 * tab bar for the closet.
 */
#include "game/UI/Closet/ClosetButtons.h"

#include "engine/Ui/UiRect.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(ShopTabSwitchButton, Component);
ENGINE_TYPE(OpenCosmeticMenuButton, Component);

void ShopTabSwitchButton::Describe(TypeBuilder<ShopTabSwitchButton>& type) {
    type.Field("_btn_Select", &ShopTabSwitchButton::_btn_Select)
        .Field("_selectedImage", &ShopTabSwitchButton::_selectedImage)
        .Field("_unselectedImage", &ShopTabSwitchButton::_unselectedImage)
        .Field("_bgSprite", &ShopTabSwitchButton::_bgSprite)
        .Field("_selectedTopOffset", &ShopTabSwitchButton::_selectedTopOffset)
        .Field("_scaleMultiplier", &ShopTabSwitchButton::_scaleMultiplier)
        .Field("_textComponent", &ShopTabSwitchButton::_textComponent);
}

void ShopTabSwitchButton::SetIsSelected(bool selected) {
    // The flag starts false, so a first call with false leaves the look as it was set up.
    if (selected == _isSelected) return;
    _isSelected = selected;
    _bgSprite->SetSprite(selected ? _selectedImage : _unselectedImage);
    UiRect& background = *_bgSprite->GetComponent<UiRect>();
    // Only the top edge moves; the right edge keeps its x.
    background.SetOffsets(background.OffsetMin(), {background.OffsetMax().x, selected ? _selectedTopOffset : 0});
    _textComponent->GetTransform().SetLocalScale(Vec3(selected ? _scaleMultiplier : 1));
}

void OpenCosmeticMenuButton::Describe(TypeBuilder<OpenCosmeticMenuButton>& type) {
    type.Field("navBar", &OpenCosmeticMenuButton::navBar)
        .Field("closetTabView", &OpenCosmeticMenuButton::closetTabView)
        .Field("_button", &OpenCosmeticMenuButton::_button);
}

void OpenCosmeticMenuButton::OnCreate() {
    _button->OnClick.Subscribe(this, [this] { Velmor::UI::TabBarEvents::SelectTab(navBar, closetTabView); });
}

}
