#pragma once

#include "game/Systems/Subscriptions/SubscriptionEvents.h"
#include "game/Systems/Subscriptions/SubscriptionService.h"

namespace Ostrand::Subscriptions {

/// The adoption: remembers the chosen cat, and on adopting stores it, closes the club's panel and unloads its scene.
/// Declining closes it the same way with no cat adopted, so it opens again in a later run of the game.
class SubscriptionSelectionController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SubscriptionSelectionController>& type);

    static bool IsPersistentAdopted() { return SubscriptionService::IsCatAdopted(); }
    /// -1 before any cat is adopted.
    static int PersistentCatIndex() { return SubscriptionService::AdoptedCatIndex(); }

    void AdoptCat();
    void Decline();

private:
    void OnFirstFrame() override;
    void Close();

    Engine::Ref<Engine::Entity> subscriptionView;
    /// The first cat shows as chosen before any tap, so adopting at once adopts it.
    int _catIndex = 0;
    bool _sceneStartedUnloading = false;
};

}
