/*
 * Declares the two closet buttons, whose references are bound by name in Describe; the tab button
 * leaves the choice of tab to its owner.
 */
#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Text/Label.h"
#include "framework/UI/TabView/TabBar.h"

namespace Ostrand::UI {

/// The Skins or Trails tab of the closet: raised and larger while selected.
class ShopTabSwitchButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShopTabSwitchButton>& type);

    // Dereferences the field, so the button must be bound before an owner subscribes.
    Engine::Button& BtnSelect() const { return *_btn_Select; }
    void SetIsSelected(bool selected);

private:
    Engine::Ref<Engine::Button> _btn_Select;
    Engine::Ref<Engine::Sprite> _selectedImage;
    Engine::Ref<Engine::Sprite> _unselectedImage;
    Engine::Ref<Engine::Image> _bgSprite;
    // Top offset while selected; otherwise it is 0.
    float _selectedTopOffset = 25;
    // Text scale while selected; otherwise it is 1.
    float _scaleMultiplier = 1.1f;
    Engine::Ref<Engine::Label> _textComponent;
    // The last state drawn, so that SetIsSelected can skip a repeat.
    bool _isSelected = false;
};

/// Takes the player to the closet's tab.
class OpenCosmeticMenuButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OpenCosmeticMenuButton>& type);

private:
    void OnCreate() override;

    Velmor::UI::TabBarRef navBar;
    Velmor::UI::TabViewRef closetTabView;
    Engine::Ref<Engine::Button> _button;
};

}
