/*
 * Decides at each normal level load whether to open the club's offer scene over the level. Opening
 * it hides the game's canvas, the banners and their white space; the panel-closed event shows the
 * canvas again. The unlock level is read on the first frame, and until then the default of 2
 * applies.
 */
#include "game/Systems/Subscriptions/SubscriptionStatusChecker.h"

#include "engine/Content/SceneLoader.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/UI/UIUtility.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"
#include "game/Systems/Subscriptions/SubscriptionEvents.h"
#include "game/Systems/Subscriptions/SubscriptionService.h"
#include "sdk/UI/BannerWhiteSpaceHandler.h"
#include "sdk/VelmorSDK.h"

namespace Ostrand::Subscriptions {

using namespace Engine;

ENGINE_TYPE(SubscriptionStatusChecker, Component);

void SubscriptionStatusChecker::Describe(TypeBuilder<SubscriptionStatusChecker>& type) {
    type.Field("inGameCanvasGroup", &SubscriptionStatusChecker::inGameCanvasGroup);
}

void SubscriptionStatusChecker::OnCreate() {
    SubscriptionEvents::OnSubscriptionPanelClosed.Subscribe(this,
                                                            &SubscriptionStatusChecker::OnSubscriptionPanelClosed);
    Core::LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &SubscriptionStatusChecker::TryOpenSubscriptionPopup);
}

void SubscriptionStatusChecker::OnFirstFrame() {
    subscriptionConfigParameter = SubscriptionRemoteConfigParameter::Selected();
}

void SubscriptionStatusChecker::TryOpenSubscriptionPopup(int levelIndex) {
    const int unlockLevel = subscriptionConfigParameter.UnlockLevel;
    // levelIndex counts from 0 and UnlockLevel from 1. With an unlock level of 2, index 0 gives 2
    // > 1 and stops here, while index 1 gives 2 > 2 and goes on.
    if (unlockLevel == -1 || unlockLevel > levelIndex + 1 || wasShown) return;
    if (SubscriptionService::IsCatAdopted()) return;
    const Ref<SubscriptionService> club = SubscriptionService::Instance();
    // Leaves wasShown unset, so the offer can still open in this run if the club lapses before a
    // cat is adopted.
    if (club && club->IsSubscribed()) return SetInGameVisible(true);

    wasShown = true;
    // It is this start's sale, which the start's own then wait behind.
    if (const auto queues = Velmor::Systems::SystemProvider::Get<Core::ActionQueueSystem>())
        queues->SpendSales(Core::EQueueType::LevelStart, 1);
    SetInGameVisible(false);
    Run(OpenOfferScene());
    // wasShown lives in this component, so its entity has to outlast the level's scene for the
    // offer to stay at once a run.
    GetEntity().MakePersistent();
}

Routine SubscriptionStatusChecker::OpenOfferScene() {
    co_await SceneLoader::Load(std::string(OfferScene), ELoadMode::Additive);
    Log::Info("Subscription offer scene loaded.");
    Velmor::VelmorSDK::Monetization::HideBanners();
    Velmor::BannerWhiteSpaceHandler::SetWhiteSpaceActive(false);
}

void SubscriptionStatusChecker::OnSubscriptionPanelClosed() {
    Log::Info("[SubscriptionStatusChecker] Subscription panel closed.");
    SetInGameVisible(true);
}

void SubscriptionStatusChecker::SetInGameVisible(bool visible) const {
    // Without a canvas group there is nothing to hide, and the offer still opens.
    if (inGameCanvasGroup) Velmor::UI::UIUtility::SetActive(inGameCanvasGroup, visible);
}

}
