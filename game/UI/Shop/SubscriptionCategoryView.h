#pragma once

#include "framework/AssetHandles/AsyncComponentHandle.h"
#include "framework/Subscriptions/SubscriptionDefinition.h"
#include "framework/UI/TabView/TabBar.h"
#include "game/UI/Shop/ShopSubscriptionCell.h"

namespace Ostrand::UI {

/// The shop's shelf of the store subscription: its card while it is on sale or running, else nothing.
class SubscriptionCategoryView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SubscriptionCategoryView>& type);

    void Initialize(Velmor::UI::TabViewRef activeTabView);

private:
    using CellHandle = Velmor::AssetHandles::AsyncComponentHandle<ShopSubscriptionCell>;
    using SubscriptionRef = Velmor::Core::DefinitionRef<Velmor::Subscriptions::SubscriptionDefinition>;

    void OnSubscriptionStateChanged(bool isSubscribed);
    void MakeCard(SubscriptionRef subscription);
    void RemoveCard(SubscriptionRef subscription);
    void Refresh();

    Engine::Ref<Engine::Entity> contentParent;
    Engine::Ref<Engine::Label> title;
    Velmor::Core::DefinitionRef<Velmor::Subscriptions::SubscriptionCategoryDefinition> categoryDefinition;

    Velmor::UI::TabViewRef _activeTabView;
    SubscriptionRef _activeSubscription;
    std::map<Velmor::Core::DefinitionId, std::unique_ptr<CellHandle>> _cellHandles;
    std::map<int, Engine::Ref<ShopSubscriptionCell>> _cells; ///< By the subscription's place in the category.
};

}
