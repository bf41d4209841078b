#pragma once

#include "engine/Scene/Entity.h"
#include "framework/Core/Providers/SingletonBehaviour.h"

namespace Ostrand::Subscriptions {

/// Asks whether to join the club, and says welcome once the purchase has gone through.
class SubscriptionPopup final : public Velmor::Core::SingletonBehaviour<SubscriptionPopup> {
public:
    static void Describe(Engine::TypeBuilder<SubscriptionPopup>& type);

    void OpenPopup();
    void OnSubscribeClicked();

private:
    void OnCreate() override;
    void OnStatusChanged(bool isSubscribed);

    Engine::Ref<Engine::Entity> popupView;
    Engine::Ref<Engine::Entity> successPurchase;
};

}
