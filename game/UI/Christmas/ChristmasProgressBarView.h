#pragma once

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Graphics/UiParticles.h"
#include "game/Systems/ChristmasSystem/ChristmasController.h"
#include "game/Systems/ChristmasSystem/OrnamentBooster.h"

namespace Ostrand::UI {

/// The event's bar in a level, with a burst for each ornament and the booster. The level side of the event is switched
/// off, so it stays hidden.
class ChristmasProgressBarView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChristmasProgressBarView>& type);

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void Init(Christmas::ChristmasController& controller);
    void HandleUISetActive(bool isActive);
    Engine::Routine PlayBursts(int count);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Image> fillImage;
    Engine::Ref<Engine::UiParticles> collectEffect;
    Engine::Ref<Christmas::OrnamentBooster> ornamentBooster;
    Engine::Ref<Christmas::ChristmasController> _christmasController;
    bool _isInitialized = false;
};

}
