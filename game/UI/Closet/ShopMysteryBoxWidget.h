#pragma once

#include "engine/Ui/Controls/Button.h"
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"

namespace Ostrand::UI {

/// The next skin's mystery box at the top of the closet's skins, opened by an advert.
class ShopMysteryBoxWidget final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShopMysteryBoxWidget>& type);

    /// When no locked skin is left for the box.
    Engine::Event<> OnVisualsDisabled;

    void HandleMysteryBoxEnable();
    void HandleMysteryBoxDisable();
    void UpdateVisuals();

private:
    void OnCreate() override;
    void HandleOpenButtonClick();
    void HandleSkinUnlock();

    Engine::Ref<Engine::Button> openBoxButton;
    Engine::Ref<Engine::Entity> visuals;
    Core::SkinRef _skinToUnlock;
};

}
