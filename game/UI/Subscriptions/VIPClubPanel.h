/*
 * Declares a scene component that holds two content entities and two events of its class; the
 * button handlers are public, while the lifecycle overrides stay private.
 */
#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Subscriptions {

/// The club's panel: what members have, or what joining gives.
class VIPClubPanel final : public Engine::Component {
public:
    // Static, so a listener can subscribe without having a panel at hand.
    static inline Engine::GlobalEvent<> OnVIPClubPanelOpened;
    static inline Engine::GlobalEvent<> OnVIPClubPanelClosed;

    static void Describe(Engine::TypeBuilder<VIPClubPanel>& type);

    void OnBackButtonClicked();
    void OnSubscribeButtonClicked();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowContent(bool isSubscribed) const;

    Engine::Ref<Engine::Entity> subscribedContent;
    Engine::Ref<Engine::Entity> unsubscribedContent;
};

}
