#include "game/UI/Shop/SubscriptionCategoryView.h"

#include "engine/Core/Log.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/OfferSystem/Extensions/OfferExtensions.h"
#include "game/Systems/SubscriptionSystem/SubscriptionSystem.h"

namespace Ostrand::UI {

using namespace Engine;
using Subscription::SubscriptionSystem;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(SubscriptionCategoryView, Component);

void SubscriptionCategoryView::Describe(TypeBuilder<SubscriptionCategoryView>& type) {
    type.Field("contentParent", &SubscriptionCategoryView::contentParent)
        .Field("title", &SubscriptionCategoryView::title)
        .Field("categoryDefinition", &SubscriptionCategoryView::categoryDefinition);
}

void SubscriptionCategoryView::Initialize(Velmor::UI::TabViewRef activeTabView) {
    _activeTabView = activeTabView;
    Refresh();
    const Ref<Velmor::Subscriptions::SubscriptionCategoryDefinition> category = categoryDefinition.Resolve();
    if (title && !category->Title().IsEmpty()) title->SetKey(category->Title());
    if (category->Subscriptions().empty()) return;
    _activeSubscription = category->GetActiveSubscription();
    SystemProvider::Get<SubscriptionSystem>()->IsSubscribed().SubscribeToValueChange(
        this, &SubscriptionCategoryView::OnSubscriptionStateChanged);
}

void SubscriptionCategoryView::OnSubscriptionStateChanged(bool isSubscribed) {
    isSubscribed || _activeSubscription->IsEnabled() ? MakeCard(_activeSubscription) : RemoveCard(_activeSubscription);
}

void SubscriptionCategoryView::MakeCard(SubscriptionRef subscription) {
    const auto& subscriptions = categoryDefinition->Subscriptions();
    const auto found = std::ranges::find(subscriptions, subscription);
    if (found == subscriptions.end() || _cellHandles.contains(subscription.Id())) return;
    const Ref<Offers::OfferShopExtension> extension = subscription->TryGetExtension<Offers::OfferShopExtension>();
    if (!extension) return Log::Error("No shop extension found for {}", subscription.GetName());

    const int index = static_cast<int>(found - subscriptions.begin());
    auto handle = std::make_unique<CellHandle>(extension->ShopCardTemplate());
    handle->OnLoadSuccessful.Subscribe(this, [this, subscription, index](Ref<ShopSubscriptionCell> cell) {
        if (!cell) return Log::Error("The shop card of {} is no subscription cell", subscription.GetName());
        _cells[index] = cell;
        cell->Initialize(_activeTabView, subscription);
        Refresh();
    });
    CellHandle& started = *handle;
    _cellHandles[subscription.Id()] = std::move(handle);
    started.InstantiateAsyncLocal(contentParent);
}

void SubscriptionCategoryView::RemoveCard(SubscriptionRef subscription) {
    const auto& subscriptions = categoryDefinition->Subscriptions();
    if (const auto found = std::ranges::find(subscriptions, subscription); found != subscriptions.end())
        _cells.erase(static_cast<int>(found - subscriptions.begin()));
    if (const auto handle = _cellHandles.find(subscription.Id()); handle != _cellHandles.end()) {
        handle->second->Dispose();
        _cellHandles.erase(handle);
    }
    Refresh();
}

// Loads end in any order: the cards stand in the category's order all the same.
void SubscriptionCategoryView::Refresh() {
    std::erase_if(_cells, [](const auto& entry) { return !entry.second; });
    GetEntity().SetActive(!_cells.empty());
    int sibling = 0;
    for (const auto& [index, cell] : _cells) cell->GetEntity().SetSiblingIndex(sibling++);
}

}
