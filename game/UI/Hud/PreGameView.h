#pragma once

#include "engine/Ui/CanvasGroup.h"

namespace Ostrand::UI {

struct UIEvents {
    static inline Engine::GlobalEvent<> OnPreGameViewHideRequest;
    static inline Engine::GlobalEvent<> OnPreGameViewShowRequest;
};

/// The hint before a level's first move. The last request wins.
class PreGameView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PreGameView>& type);

    void Show() { canvasGroup->SetShown(true); }
    void Hide() { canvasGroup->SetShown(false); }

private:
    void OnCreate() override;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

}
