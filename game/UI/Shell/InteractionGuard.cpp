/*
 * Switches off tap blocking on its entity's CanvasGroup for protectionDuration seconds after a
 * click on the button, then switches it back on.
 */
#include "game/UI/Shell/InteractionGuard.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Button.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(InteractionGuard, Component);

void InteractionGuard::Describe(TypeBuilder<InteractionGuard>& type) {
    type.Field("protectionDuration", &InteractionGuard::protectionDuration);
}

void InteractionGuard::OnEnable() {
    // Protect and OnDisable use the group without a check, so it has to exist before the first
    // click.
    GetEntity().GetOrAddComponent<CanvasGroup>();
    GetComponent<Button>()->OnClick.SubscribeWhileEnabled(this, [this] { Run(Protect()); });
}

void InteractionGuard::OnDisable() {
    StopRoutines();
    // Stopping the routine halfway skips its last line, so blocking is restored here.
    GetComponent<CanvasGroup>()->SetBlocksTaps(true);
}

Routine InteractionGuard::Protect() {
    GetComponent<CanvasGroup>()->SetBlocksTaps(false);
    co_await Seconds(protectionDuration);
    GetComponent<CanvasGroup>()->SetBlocksTaps(true);
}

}
