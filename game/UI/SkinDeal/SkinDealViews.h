#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "game/Systems/SkinDealSystem/SkinDealSystem.h"

namespace Ostrand::UI {

/// The home screen's button of the skin deal, with its countdown. It goes when the deal ends and comes back with the
/// next one, and opens the deal's panel.
class SkinDealButtonView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SkinDealButtonView>& type);

    void UpdateOffer();

private:
    void OnCreate() override;
    void OnFrame() override;

    Engine::Ref<Engine::Label> timerText;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<SkinDeal::SkinDealSystem> _dealSystem;
};

/// The deal's panel: the skin on the preview cat, the time left, and an advert to claim it.
class SkinDealView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SkinDealView>& type);

    void UpdateOffer();
    void Show(bool show);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    Engine::Ref<Engine::Label> timerText;
    Engine::Ref<Engine::Button> claimButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Label> skinName;
    Engine::Ref<SkinDeal::SkinDealSystem> _dealSystem;
};

}
