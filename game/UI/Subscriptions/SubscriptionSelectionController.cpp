/*
 * Keeps the index of the last cat chosen until the player adopts or declines, and both ways end in
 * `Close`. If a cat is already adopted at the first frame, it shows the club's offer.
 */
#include "game/UI/Subscriptions/SubscriptionSelectionController.h"

#include "engine/Content/SceneLoader.h"
#include "game/Ads/AdsHelper.h"

namespace Ostrand::Subscriptions {

using namespace Engine;

ENGINE_TYPE(SubscriptionSelectionController, Component);

void SubscriptionSelectionController::Describe(TypeBuilder<SubscriptionSelectionController>& type) {
    type.Field("subscriptionView", &SubscriptionSelectionController::subscriptionView)
        .Method("AdoptCat", &SubscriptionSelectionController::AdoptCat)
        .Method("Decline", &SubscriptionSelectionController::Decline);
}

void SubscriptionSelectionController::OnFirstFrame() {
    // The first cat announces itself at its creation, which may come before this; the starting
    // index of 0 stands for the same choice.
    SubscriptionEvents::OnCatSelected.Subscribe(this,
                                                [this](CatSelectionData data) { _catIndex = data.CatSelectedIndex; });
    if (IsPersistentAdopted() && subscriptionView) subscriptionView->SetActive(true);
}

void SubscriptionSelectionController::AdoptCat() {
    SubscriptionService::AdoptCat(_catIndex);
    Close();
}

void SubscriptionSelectionController::Decline() {
    // The club's offer, which gives the banners back as it goes, was never opened.
    Ads::AdsHelper::DisplayBanners();
    Close();
}

void SubscriptionSelectionController::Close() {
    SubscriptionEvents::OnSubscriptionPanelClosed();
    // A second call sends the closed event again but goes no further, so the scene is unloaded
    // only once.
    if (std::exchange(_sceneStartedUnloading, true)) return;
    // The task is the loader's; nothing here waits for it.
    std::ignore = SceneLoader::Unload(&GetEntity().GetScene());
}

}
