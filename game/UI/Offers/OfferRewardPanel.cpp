/*
 * Switches the panel's entity and its canvas group on and off together, with or without telling
 * listeners.
 */
#include "game/UI/Offers/OfferRewardPanel.h"

#include "framework/UI/UIUtility.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(OfferRewardPanel, Component);

void OfferRewardPanel::Describe(TypeBuilder<OfferRewardPanel>& type) {
    type.Field("canvasGroup", &OfferRewardPanel::canvasGroup)
        .Method("Show", &OfferRewardPanel::Show)
        .Method("Hide", &OfferRewardPanel::Hide)
        .Method("HideWithoutEvent", &OfferRewardPanel::HideWithoutEvent);
}

void OfferRewardPanel::Show() {
    GetEntity().SetActive(true);
    Velmor::UI::UIUtility::SetActive(canvasGroup, true);
}

void OfferRewardPanel::Hide() {
    // Hides first, so listeners of `OnClose` find the panel already inactive, and one that calls
    // `Show` is not undone.
    HideWithoutEvent();
    OnClose();
}

void OfferRewardPanel::HideWithoutEvent() {
    GetEntity().SetActive(false);
    Velmor::UI::UIUtility::SetActive(canvasGroup, false);
}

}
