/*
 * Sells offers in two ways and grants what they contain. A store offer is registered in `Setup`,
 * paid for through the purchase service and granted when the service calls back with the product;
 * a coin offer is paid and granted within one call. Both ways end in `GrantRewards` under a
 * `OneSave`, and both look up or note one-time offers in the save record, which must be loaded by
 * then. `_storeOffers` links a product id back to its offer.
 */
#include "game/Systems/ShopSystem/ShopSystem.h"

#include "engine/Core/Log.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Rewards/RewardInstance.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Shop {

using namespace Engine;
using namespace Velmor::DynamicOffers;
using Velmor::Purchasing::IIAPSystem;
using Velmor::Systems::SystemProvider;
using Velmor::UI::TabBarEvents;
using Velmor::UI::TabBarRef;
using Velmor::UI::TabViewRef;

ENGINE_TYPE(ShopConfig, Velmor::Systems::ASystemConfig);
SYSTEM_CREATOR(ShopSystemCreator, ShopSystem, ShopConfig);

void ShopConfig::Describe(TypeBuilder<ShopConfig>& type) {
    type.Field("navBar", &ShopConfig::navBar).Field("defaultTab", &ShopConfig::defaultTab);
}

// The config is kept by address, so it must outlive the system.
ShopSystem::ShopSystem(const ShopConfig& config) : _config(&config), _selectedTab(config.defaultTab) {
    TabBarEvents::OnTabSelected.Subscribe(this, &ShopSystem::HandleTabSelected);
    // The event carries the bar it is meant for, and only the shop's own bar moves the selection.
    TabBarEvents::SelectDefaultTab.Subscribe(this, [this](TabBarRef bar) {
        if (bar == _config->navBar) _selectedTab = _config->defaultTab;
    });
    DynamicOfferEvents::OnRequestOfferPurchase.Subscribe(this, &ShopSystem::OnRequestPurchaseOffer);
}

void ShopSystem::Setup() {
    _cosmeticRewards = std::make_unique<Core::CosmeticRewardProvider>();
    const Ref<IIAPSystem> store = SystemProvider::Get<IIAPSystem>();
    for (const Ref<AOfferDefinition>& offer : Velmor::Core::DefinitionResolver::All<AOfferDefinition>()) {
        const Ref<IAPOfferDefinition> storeOffer = offer.As<IAPOfferDefinition>();
        // Several offers may sell one product. The first one met is kept and registers the only
        // grant for it; the others are skipped here, but a purchase request can still put one in
        // its place.
        if (!storeOffer || _storeOffers.contains(storeOffer->Product().ProductId())) continue;
        // A subscription is granted by its own system, which also says that it was bought.
        if (storeOffer->ProductType() == EProductType::Subscription) continue;
        // Copied, and captured by value below, because the callback outlives this pass of the
        // loop.
        const std::string productId = storeOffer->Product().ProductId();
        _storeOffers.emplace(productId, *storeOffer);
        store->RegisterGrant(storeOffer->Product(), this, [this, productId] { HandleIAPPurchaseComplete(productId); });
    }
}

void ShopSystem::Dispose() {
    DynamicOfferEvents::OnRequestOfferPurchase.Unsubscribe(this);
}

bool ShopSystem::IsNonConsumableRewarded(const AOfferDefinition& offer) {
    // The id is converted to `int` to match what `GrantRewards` puts in the list.
    return std::ranges::count(Core::SaveGameSystem::Data().rewardedNonConsumableOffers, int(offer.Id())) > 0;
}

// The offer's class decides how it is paid for; an offer of neither class is passed over.
void ShopSystem::OnRequestPurchaseOffer(const AOfferDefinition& offer, const Velmor::Tracking::EventLocation&) {
    if (const auto* storeOffer = dynamic_cast<const IAPOfferDefinition*>(&offer)) {
        const Offer asked = offer;
        // Noted before the purchase starts, so that the grant finds the offer the player asked
        // for, and not another one with the same product.
        _storeOffers[storeOffer->Product().ProductId()] = asked;
        SystemProvider::Get<IIAPSystem>()->Purchase(storeOffer->Product(), this, {},
                                                    [this, asked](const std::string& reason) {
                                                        // The answer may come much later, so the offer is
                                                        // resolved only then; if it no longer exists,
                                                        // nothing is reported.
                                                        if (const auto failed = asked.Resolve())
                                                            HandleIAPPurchaseFailed(*failed, reason);
                                                    });
    } else if (const auto* coinOffer = dynamic_cast<const InGameOfferDefinition*>(&offer)) {
        // The coins, what they buy and the note that the offer is had reach the file together.
        const Core::SaveGameSystem::OneSave oneSave;
        // The guard above must be open before the coins are taken, or a save asked for during
        // payment would be written without the rewards. If payment is refused, nothing is granted.
        if (SystemProvider::Get<Economy::InGameCurrencySystem>()->TryPurchase(*coinOffer)) CompleteOfferPurchase(offer);
    }
}

// The purchase service calls this for each receipt that it has not granted yet, also one of an earlier run, and saves
// the grant with its note of the receipt.
void ShopSystem::HandleIAPPurchaseComplete(const std::string& productId) {
    // `at` throws for a product that neither `Setup` nor a request has entered.
    const Ref<AOfferDefinition> offer = _storeOffers.at(productId).Resolve();
    // A one-time offer that is already noted gives nothing more and raises no event. Other offers
    // have no such note and are granted at every call.
    if (offer->ProductType() == EProductType::NonConsumable && IsNonConsumableRewarded(*offer)) return;
    // What the offer gives and the note that it was given reach the file together.
    const Core::SaveGameSystem::OneSave oneSave;
    GrantRewards(*offer);
    // Raised while `oneSave` is open, so saves that listeners ask for join the same write.
    DynamicOfferEvents::OnOfferBought(*offer);
}

// The reason comes as text, so a cancelled purchase is told by the exact name of its enum value;
// any other text counts as an error.
void ShopSystem::HandleIAPPurchaseFailed(const AOfferDefinition& offer, const std::string& failureReason) {
    // A player who changes their mind is no fault.
    if (failureReason == EnumName(Velmor::Purchasing::EPurchaseFailure::Cancelled))
        Log::Warning("Offer {} couldn't be purchased: {}", offer.Name(), failureReason);
    else
        Log::Error("Offer {} couldn't be purchased: {}", offer.Name(), failureReason);
    DynamicOfferEvents::OnOfferPurchaseFailed(offer);
}

void ShopSystem::CompleteOfferPurchase(const AOfferDefinition& offer) {
    GrantRewards(offer);
    // Its caller holds a `OneSave`, so this writes nothing yet. It makes sure that one save is
    // asked for, even if no reward does so.
    Core::SaveGameSystem::Save();
    DynamicOfferEvents::OnOfferBought(offer);
    Log::Info("[Restore] complete purchase {}", offer.Name());
}

void ShopSystem::GrantRewards(const AOfferDefinition& offer) {
    Log::Info("[Restore] trying to complete purchase{}", offer.Name());
    for (const Velmor::Rewards::RewardAmount& reward : offer.Rewards()) {
        Log::Info("[Restore] processing reward{}", reward.definition.GetName());
        Velmor::Rewards::RewardInstance(reward).ProcessReward();
    }
    Log::Info("[Restore] rewards processed for {}", offer.Name());
    // Noted only after the loop: if a reward throws, the offer is not marked as had.
    if (offer.ProductType() == EProductType::NonConsumable)
        Core::SaveGameSystem::Data().rewardedNonConsumableOffers.push_back(offer.Id());
}

void ShopSystem::HandleTabSelected(TabBarRef bar, TabViewRef view) {
    if (bar == _config->navBar) _selectedTab = view;
}

}
