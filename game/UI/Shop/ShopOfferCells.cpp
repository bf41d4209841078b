/*
 * Fills shop cells from an offer's definition and turns a click into a purchase request.
 * Initialize sets up the shared parts, subscribes to store readiness and, for offers paid in game
 * currency, to the balance, then lets the subclass add its own part through OnInitialize. Prices
 * come in by a callback: the cell hands itself to the definition as the display to write to.
 * OfferCellSlot starts a cell from serialized fields, with no tab view.
 */
#include "game/UI/Shop/ShopOfferCells.h"

#include "framework/DynamicOffers/DynamicOfferEvents.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Rewards/AVisualRewardDefinition.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"
#include "game/Systems/ShopSystem/ShopSystem.h"
#include "game/Systems/ShopSystem/ShopUtility.h"

namespace Ostrand::UI {

using namespace Engine;
using namespace Velmor::DynamicOffers;
using Velmor::Rewards::IRewardTitleAssigner;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(AShopOfferCell, Component);
ENGINE_TYPE(ConsumableOfferCell, AShopOfferCell);
ENGINE_TYPE(NonConsumableOfferCell, AShopOfferCell);
ENGINE_TYPE(RewardCountInTitleShopOfferCell, AShopOfferCell);
ENGINE_TYPE(OfferCellSlot, Component);

void AShopOfferCell::Describe(TypeBuilder<AShopOfferCell>& type) {
    type.Field("buyButton", &AShopOfferCell::buyButton)
        .Field("costAmount", &AShopOfferCell::costAmount)
        .Field("icon", &AShopOfferCell::icon)
        .Field("title", &AShopOfferCell::title)
        .Field("currencyCostIcon", &AShopOfferCell::currencyCostIcon);
}

void AShopOfferCell::Initialize(Velmor::UI::TabViewRef activeTabView, Offer offer) {
    _activeTabView = activeTabView;
    _offer = offer;
    const Ref<AOfferDefinition> definition = offer.Resolve();
    // An offer without an icon or title leaves whatever the cell already shows.
    if (icon && !definition->OfferIcon().IsEmpty()) icon->LoadImageAsync(definition->OfferIcon());
    if (title && !definition->OfferTitle().IsEmpty()) title->SetKey(definition->OfferTitle());
    buyButton->OnClick.Subscribe(this, &AShopOfferCell::HandleBuyOffer);

    const Ref<Velmor::Purchasing::IIAPSystem> store = SystemProvider::Get<Velmor::Purchasing::IIAPSystem>();
    // The price waits for the store to be ready. If readiness is lost later, the last price stays
    // in place.
    store->IsSystemReady().SubscribeToValueChange(this, [this](bool isReady) {
        if (isReady) ApplyPrice();
    });

    // Only offers paid in game currency watch a balance. For the others the currency icon is
    // hidden and the button's interactable state is left as it is.
    if (const auto coinOffer = definition.As<InGameOfferDefinition>()) {
        SystemProvider::Get<Economy::InGameCurrencySystem>()
            ->GetCurrencyObservable(coinOffer->Cost().definition)
            .SubscribeToValueChange(this, &AShopOfferCell::HandleCurrencyAmountChanged);
        if (currencyCostIcon) currencyCostIcon->GetEntity().SetActive(true);
    } else if (currencyCostIcon) {
        currencyCostIcon->GetEntity().SetActive(false);
    }
    // Runs last, so what a subclass writes comes after the shared setup, even if both use the same
    // label.
    OnInitialize(*definition);
}

void AShopOfferCell::SetCostAmount(std::string amountString) {
    costAmount->SetText(std::move(amountString));
}

void AShopOfferCell::SetCostIcon(const AssetReferenceOf<Sprite>& sprite) {
    // The icon is optional, so a cell without one ignores the call.
    if (currencyCostIcon) currencyCostIcon->LoadImageAsync(sprite);
}

void AShopOfferCell::ApplyPrice() {
    // The cell is passed as the cost display; SetCostAmount and SetCostIcon are how a price gets
    // into it.
    if (const Ref<AOfferDefinition> offer = _offer.Resolve()) offer->ApplyFormattedOfferPrice(*this);
}

void AShopOfferCell::HandleCurrencyAmountChanged() {
    // The cast result is used unchecked because Initialize subscribes this handler only for an
    // InGameOfferDefinition. The balance is not passed in: CanAfford works from the offer itself.
    const auto coinOffer = _offer.Resolve().As<InGameOfferDefinition>();
    buyButton->SetInteractable(SystemProvider::Get<Economy::InGameCurrencySystem>()->CanAfford(*coinOffer));
}

void AShopOfferCell::HandleBuyOffer() {
    const Vec3 position = GetTransform().Position();
    // The cell's position is announced before the purchase is requested, so listeners have it by
    // the time the purchase is handled.
    Shop::ShopEvents::OnRequestPurchaseAtScreenPosition(Vec2(position.x, position.y));
    DynamicOfferEvents::OnRequestOfferPurchase(*_offer.Resolve(), _purchaseLocation);
}

void OfferCellSlot::Describe(TypeBuilder<OfferCellSlot>& type) {
    type.Field("cell", &OfferCellSlot::cell)
        .Field("offer", &OfferCellSlot::offer)
        .Field("location", &OfferCellSlot::location);
}

void OfferCellSlot::OnCreate() {
    // An empty location keeps the cell's default, the shop's screen.
    if (!location.empty()) cell->SetPurchaseLocation(Velmor::Tracking::EventLocation(location));
    cell->Initialize({}, offer);
}

void ConsumableOfferCell::Describe(TypeBuilder<ConsumableOfferCell>& type) {
    type.Field("rewardTitle", &ConsumableOfferCell::rewardTitle);
}

void ConsumableOfferCell::OnInitialize(const AOfferDefinition& offer) {
    if (offer.Rewards().empty() || !rewardTitle) return;
    const Velmor::Rewards::RewardAmount& first = offer.Rewards().front();
    // Only the first reward can name the cell. If its definition does not implement
    // IRewardTitleAssigner, the label keeps its text.
    if (const auto* withTitle = dynamic_cast<const IRewardTitleAssigner*>(first.definition.Resolve().Get()))
        withTitle->AssignRewardTitle(first.amount, *rewardTitle);
}

void RewardCountInTitleShopOfferCell::Describe(TypeBuilder<RewardCountInTitleShopOfferCell>& type) {
    type.Field("rewardTitle", &RewardCountInTitleShopOfferCell::rewardTitle)
        .Field("rewardToUseCount", &RewardCountInTitleShopOfferCell::rewardToUseCount)
        .Field("displayCountFactor", &RewardCountInTitleShopOfferCell::displayCountFactor)
        .Field("countFormatString", &RewardCountInTitleShopOfferCell::countFormatString);
}

void RewardCountInTitleShopOfferCell::OnInitialize(const AOfferDefinition& offer) {
    if (!rewardTitle || offer.OfferTitle().IsEmpty()) return;
    // Uses the offer's own title key, with the count of rewardToUseCount as its argument. With the
    // default factor of 0.001 and the format 0K, a count of 25000 reads 25K.
    rewardTitle->SetKey(offer.OfferTitle(), Shop::ShopUtility::GetRewardCountLocaArguments(
                                                offer, rewardToUseCount.Id(), displayCountFactor, countFormatString));
}

void NonConsumableOfferCell::Describe(TypeBuilder<NonConsumableOfferCell>& type) {
    type.Field("rewardList", &NonConsumableOfferCell::rewardList);
}

void NonConsumableOfferCell::OnInitialize(const AOfferDefinition& offer) {
    // The list takes the offer's rewards as a whole; a cell without a list shows just the shared
    // parts.
    if (rewardList) rewardList->Initialize(offer.Rewards());
}

}
