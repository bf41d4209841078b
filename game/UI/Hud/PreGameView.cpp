/*
 * Shows or hides the pre-game hint in answer to global events from the UI and from pet care,
 * keeping no count of requests.
 */
#include "game/UI/Hud/PreGameView.h"

#include "game/Systems/PetCareSystem/PetCareEvents.h"

namespace Ostrand::UI {

using namespace Engine;
using PetCare::PetCareEvents;

ENGINE_TYPE(PreGameView, Component);

void PreGameView::Describe(TypeBuilder<PreGameView>& type) {
    type.Field("canvasGroup", &PreGameView::canvasGroup);
}

void PreGameView::OnCreate() {
    // The introduction's start hides the hint but has no counterpart in the show list below, so
    // another show event must bring it back.
    for (auto* event : {&UIEvents::OnPreGameViewHideRequest, &PetCareEvents::OnPetCarePanelShow,
                        &PetCareEvents::OnIntroductionStart, &PetCareEvents::OnTrappedPetPanelOpen})
        event->Subscribe(this, &PreGameView::Hide);
    for (auto* event : {&UIEvents::OnPreGameViewShowRequest, &PetCareEvents::OnPetCarePanelHide,
                        &PetCareEvents::OnTrappedPetPanelClose})
        event->Subscribe(this, &PreGameView::Show);
}

}
