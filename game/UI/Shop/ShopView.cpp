/*
 * Runs the shop page and the popup that follows a purchase. ShopView passes its tab to the
 * subscription shelves and offer categories, and starts each display panel. A category then
 * follows the condition of each enabled offer and adds or removes that offer's cell on its shelf.
 * ShopView also answers requests to open the shop at one category, while PurchaseSuccessPopup
 * listens for bought offers on its own.
 */
#include "game/UI/Shop/ShopView.h"

#include "engine/Core/Log.h"
#include "framework/DynamicOffers/Conditions/OfferConditionSystem.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/UI/UIUtility.h"
#include "game/Systems/NoAdsSystem/NoAdsSystem.h"
#include "game/Systems/OfferSystem/Extensions/OfferExtensions.h"
#include "game/Systems/ShopSystem/Rewards/ShopRewardDefinitions.h"

namespace Ostrand::UI {

using namespace Engine;
using namespace Velmor::DynamicOffers;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(AShopDisplayView, Component);
ENGINE_TYPE(NoAdsShopDisplayView, AShopDisplayView);
ENGINE_TYPE(ShopCategoryView, Component);
ENGINE_TYPE(ShopView, Component);
ENGINE_TYPE(PurchaseSuccessPopup, Component);

// The base has no fields to register, and NoAdsShopDisplayView adds none, so it declares no
// Describe of its own.
void AShopDisplayView::Describe(TypeBuilder<AShopDisplayView>&) {}

void NoAdsShopDisplayView::Initialize() {
    // The event only tells of later changes, so the direct Refresh below sets the panel's first
    // state.
    SystemProvider::Get<NoAds::NoAdsSystem>()->OnNoAdsChanged.Subscribe(this, &NoAdsShopDisplayView::Refresh);
    Refresh();
}

void NoAdsShopDisplayView::Refresh() {
    SetDisplayVisible(!SystemProvider::Get<NoAds::NoAdsSystem>()->IsNoAdsUnlocked());
}

void ShopCategoryView::Describe(TypeBuilder<ShopCategoryView>& type) {
    type.Field("contentParent", &ShopCategoryView::contentParent)
        .Field("categoryDefinition", &ShopCategoryView::categoryDefinition)
        .Field("title", &ShopCategoryView::title);
}

void ShopCategoryView::Initialize(Velmor::UI::TabViewRef activeTabView) {
    // Stored before the conditions are followed, because their callbacks pass it on to each cell
    // they build.
    _activeTabView = activeTabView;
    _shelf.Arrange(GetEntity());
    const Ref<OfferCategoryDefinition> category = categoryDefinition.Resolve();
    if (title && !category->Title().IsEmpty()) title->SetKey(category->Title());

    const Ref<IOfferConditionSystem> conditions = SystemProvider::Get<IOfferConditionSystem>();
    // The index counts disabled offers too, so a cell's place does not depend on which others are
    // enabled: with the second of three offers disabled, the cells get places 0 and 2.
    for (int index = 0; index < std::ssize(category->Offers()); ++index) {
        const Ref<AOfferDefinition> offer = category->Offers()[index].Resolve();
        if (!offer->IsEnabled()) {
            Log::Error("Offer {} is disabled!", offer->Name());
            continue;
        }
        // The callback keeps a definition reference and resolves it at each change, so it does not
        // rely on the local offer staying alive.
        const Offer reference = *offer;
        conditions->TryGetIsConditionMet(offer->Id()).SubscribeToValueChange(this, [this, reference, index](bool met) {
            HandleOfferConditionMetChanged(*reference.Resolve(), index, met);
        });
    }
}

// Turns a condition's value into at most one cell per offer: a first true adds it, a second true
// finds it on the shelf and stops, and a false asks for its removal.
void ShopCategoryView::HandleOfferConditionMetChanged(const AOfferDefinition& offer, int cellIndex, bool met) {
    // There is no Has check first, so the shelf can be asked to remove an offer without a cell,
    // for example one that had no shop extension.
    if (!met) return _shelf.Remove(GetEntity(), offer.Id(), cellIndex);
    if (_shelf.Has(offer.Id())) return;
    // Raised after the Has check, so a repeated true gives no second notice while the cell is on
    // the shelf.
    Shop::ShopEvents::OnNewOfferAvailable();
    const Ref<Offers::OfferShopExtension> extension = offer.TryGetExtension<Offers::OfferShopExtension>();
    if (!extension) return Log::Error("No shop extension found for {}", offer.Name());
    const Offer reference = offer;
    _shelf.Add(*this, GetEntity(), contentParent, offer.Id(), cellIndex, extension->ShopCardTemplate(),
               [this, reference](Ref<AShopOfferCell> cell) {
                   // The cell is null when the card made from the template has no AShopOfferCell.
                   // The result tells the shelf whether the card was set up, and it is true only
                   // once Initialize has run.
                   if (!cell) {
                       Log::Error("The shop card of {} is no shop cell", reference.GetName());
                       return false;
                   }
                   cell->GetEntity().SetName(reference.GetName());
                   cell->Initialize(_activeTabView, reference);
                   return true;
               });
}

void ShopView::Describe(TypeBuilder<ShopView>& type) {
    type.Field("scrollView", &ShopView::scrollView)
        .Field("contentParent", &ShopView::contentParent)
        .Field("navBar", &ShopView::navBar)
        .Field("tab", &ShopView::tab)
        .Field("displayViews", &ShopView::displayViews)
        .Field("subscriptions", &ShopView::subscriptions)
        .Field("categories", &ShopView::categories);
}

void ShopView::OnCreate() {
    Shop::ShopEvents::OpenShopAtCategory.Subscribe(this, &ShopView::HandleOpenShopAtCategory);
    // Panels and categories do not start themselves; a view left out of these lists is never
    // initialized from here. The call is virtual, so each panel applies its own rule.
    for (const Ref<AShopDisplayView>& view : displayViews) view->Initialize();
    for (const Ref<SubscriptionCategoryView>& subscription : subscriptions) subscription->Initialize(tab);
    for (const Ref<ShopCategoryView>& category : categories) category->Initialize(tab);
}

void ShopView::HandleOpenShopAtCategory(OfferCategory category) {
    // The tab is selected before the search, so an unknown category still brings the player to the
    // shop, just without scrolling.
    Velmor::UI::TabBarEvents::SelectTab(navBar, tab);
    const auto found = std::ranges::find(categories, category, &ShopCategoryView::CategoryDefinition);
    if (found == categories.end()) return;
    // The rectangles below are only right after a layout pass, since added cards or the tab switch
    // may have moved things.
    Layout::Update();
    const Rect content = contentParent->GetComponent<UiRect>()->ScreenRect();
    const Rect target = (*found)->GetEntity().GetComponent<UiRect>()->ScreenRect();
    const float viewport = scrollView->GetComponent<UiRect>()->ScreenRect().height;
    // Kept at 1 or more, so content no taller than the viewport cannot cause a division by zero or
    // a negative range.
    const float scrollable = std::max(1.f, content.height - viewport);
    // Position 1 is the top and 0 the bottom. With content 3000 high and a viewport of 1000, 2000
    // can scroll; a category whose top lies 500 below the content's top gives 1 - 500 / 2000 =
    // 0.75. One 2500 below gives -0.25, which is clamped to 0.
    scrollView->SetNormalizedPosition({0, Math::Clamp01(1 - (content.Max().y - target.Max().y) / scrollable)});
}

void PurchaseSuccessPopup::Describe(TypeBuilder<PurchaseSuccessPopup>& type) {
    type.Field("canvasGroup", &PurchaseSuccessPopup::canvasGroup)
        .Field("closeButton", &PurchaseSuccessPopup::closeButton)
        .Field("closetButton", &PurchaseSuccessPopup::closetButton)
        .Field("message", &PurchaseSuccessPopup::message);
}

void PurchaseSuccessPopup::OnCreate() {
    Hide();
    closeButton->OnClick.Subscribe(this, &PurchaseSuccessPopup::Hide);
    // Its own press takes the player to the closet; the thanks have done their work.
    if (closetButton) closetButton->OnClick.Subscribe(this, &PurchaseSuccessPopup::Hide);
    DynamicOfferEvents::OnOfferBought.Subscribe(this, [this](const AOfferDefinition& offer) {
        // The cast gives null for an offer that is not an IAPOfferDefinition, and the store is
        // then not asked at all.
        if (dynamic_cast<const IAPOfferDefinition*>(&offer) &&
            SystemProvider::Get<Velmor::Purchasing::IIAPSystem>()->IsInitialized())
            Show(offer);
    });
}

void PurchaseSuccessPopup::Show(const AOfferDefinition& offer) {
    // One cosmetic among several rewards is enough; an offer without rewards gives false.
    const bool hasCosmetic = std::ranges::any_of(offer.Rewards(), [](const Velmor::Rewards::RewardAmount& reward) {
        return static_cast<bool>(reward.definition.Resolve().As<Shop::CosmeticShopRewardDefinition>());
    });
    // Set on every show, because the same popup serves each purchase and would otherwise keep the
    // button's state from the last one.
    if (closetButton) closetButton->GetEntity().SetActive(hasCosmetic);
    Velmor::UI::UIUtility::SetActive(canvasGroup, true);
}

void PurchaseSuccessPopup::Hide() {
    Velmor::UI::UIUtility::SetActive(canvasGroup, false);
}

}
