/*
 * Keeps the card of one subscription on its shelf in step with the subscription state. Initialize
 * picks the category's active subscription and follows the subscribed flag; each change then leads
 * to MakeCard or RemoveCard. Both look up the subscription's place in the category, so the shelf
 * gets the same id and index when a card goes as when it came.
 */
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
    _shelf.Arrange(GetEntity());
    const Ref<Velmor::Subscriptions::SubscriptionCategoryDefinition> category = categoryDefinition.Resolve();
    if (title && !category->Title().IsEmpty()) title->SetKey(category->Title());
    // An empty category stops here, before an active subscription is asked for, and never follows
    // the subscribed flag.
    if (category->Subscriptions().empty()) return;
    // Must be set before the subscription below, whose handler dereferences it. It is chosen once
    // and not again when the flag changes.
    _activeSubscription = category->GetActiveSubscription();
    SystemProvider::Get<SubscriptionSystem>()->IsSubscribed().SubscribeToValueChange(
        this, &SubscriptionCategoryView::OnSubscriptionStateChanged);
}

void SubscriptionCategoryView::OnSubscriptionStateChanged(bool isSubscribed) {
    // The || binds tighter than the ?:, so either reason is enough for a card. A player who is
    // subscribed keeps it even when the definition is disabled; only not subscribed and disabled
    // together remove it.
    isSubscribed || _activeSubscription->IsEnabled() ? MakeCard(_activeSubscription) : RemoveCard(_activeSubscription);
}

void SubscriptionCategoryView::MakeCard(SubscriptionRef subscription) {
    const auto& subscriptions = categoryDefinition->Subscriptions();
    const auto found = std::ranges::find(subscriptions, subscription);
    // Stops for a subscription outside the category, which has no place, and for one already on
    // the shelf, so a repeated state makes no second card.
    if (found == subscriptions.end() || _shelf.Has(subscription.Id())) return;
    const Ref<Offers::OfferShopExtension> extension = subscription->TryGetExtension<Offers::OfferShopExtension>();
    if (!extension) return Log::Error("No shop extension found for {}", subscription.GetName());
    // The place is the distance from the start of the list, so the third subscription gets index
    // 2.
    _shelf.Add(*this, GetEntity(), contentParent, subscription.Id(), static_cast<int>(found - subscriptions.begin()),
               extension->ShopCardTemplate(), [this, subscription](Ref<ShopSubscriptionCell> cell) {
                   if (!cell) {
                       Log::Error("The shop card of {} is no subscription cell", subscription.GetName());
                       return false;
                   }
                   cell->Initialize(_activeTabView, subscription);
                   return true;
               });
}

void SubscriptionCategoryView::RemoveCard(SubscriptionRef subscription) {
    const auto& subscriptions = categoryDefinition->Subscriptions();
    const auto found = std::ranges::find(subscriptions, subscription);
    if (found != subscriptions.end())
        _shelf.Remove(GetEntity(), subscription.Id(), static_cast<int>(found - subscriptions.begin()));
}

}
