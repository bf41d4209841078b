#pragma once

#include "engine/Ui/CanvasGroup.h"

namespace Ostrand::UI {

/// A panel that shows what a sale gave; the screens around it show and hide it.
class OfferRewardPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OfferRewardPanel>& type);

    Engine::Event<> OnClose;

    void Show();
    /// Then `OnClose`.
    void Hide();
    void HideWithoutEvent();

private:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

}
