#pragma once

#include "framework/Subscriptions/SubscriptionDefinition.h"
#include "framework/UI/TabView/TabBar.h"
#include "game/UI/Shop/ShopShelf.h"
#include "game/UI/Shop/ShopSubscriptionCell.h"

namespace Ostrand::UI {

/// The shop's shelf of the store subscription: its card while it is on sale or running, else nothing.
class SubscriptionCategoryView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SubscriptionCategoryView>& type);

    void Initialize(Velmor::UI::TabViewRef activeTabView);

private:
    using SubscriptionRef = Velmor::Core::DefinitionRef<Velmor::Subscriptions::SubscriptionDefinition>;

    void OnSubscriptionStateChanged(bool isSubscribed);
    void MakeCard(SubscriptionRef subscription);
    void RemoveCard(SubscriptionRef subscription);

    Engine::Ref<Engine::Entity> contentParent;
    Engine::Ref<Engine::Label> title;
    Velmor::Core::DefinitionRef<Velmor::Subscriptions::SubscriptionCategoryDefinition> categoryDefinition;

    Velmor::UI::TabViewRef _activeTabView;
    SubscriptionRef _activeSubscription;
    ShopShelf<ShopSubscriptionCell> _shelf; ///< By the subscription's place in the category.
};

}
