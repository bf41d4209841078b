#pragma once

#include "engine/Core/Async/Routine.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Systems/Subscriptions/SubscriptionRemoteConfigParameter.h"

namespace Ostrand::Subscriptions {

/// Opens the club's adoption over the level once a run of the game, at the remotely set level, until a cat has been
/// adopted. The game's own screens step aside while it shows.
class SubscriptionStatusChecker final : public Engine::Component {
public:
    /// The scene of the adoption and the club's offer.
    static constexpr std::string_view OfferScene = "CatAdoption";

    static void Describe(Engine::TypeBuilder<SubscriptionStatusChecker>& type);

    void TryOpenSubscriptionPopup(int levelIndex);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnSubscriptionPanelClosed();
    Engine::Routine OpenOfferScene();
    void SetInGameVisible(bool visible) const;

    Engine::Ref<Engine::CanvasGroup> inGameCanvasGroup;
    SubscriptionConfigData subscriptionConfigParameter;
    bool wasShown = false;
};

}
