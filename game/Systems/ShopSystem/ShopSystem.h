#pragma once

#include "engine/Core/Math/Math.h"
#include "framework/DynamicOffers/DynamicOfferEvents.h"
#include "framework/DynamicOffers/OfferDefinitions.h"
#include "framework/Systems/ASystemCreator.h"
#include "framework/UI/TabView/TabBar.h"
#include "game/Systems/Rewards/CosmeticRewardProvider.h"

namespace Ostrand::Shop {

using Velmor::DynamicOffers::AOfferDefinition;

struct ShopConfig final : Velmor::Systems::ASystemConfig {
    static void Describe(Engine::TypeBuilder<ShopConfig>& type);

    Velmor::UI::TabBarRef navBar;      ///< The bar that holds the shop's tab.
    Velmor::UI::TabViewRef defaultTab; ///< Shown when that bar is reset.
};

struct ShopEvents {
    /// Selects the shop's tab and scrolls to the category.
    static inline Engine::GlobalEvent<Velmor::Core::DefinitionRef<Velmor::DynamicOffers::OfferCategoryDefinition>>
        OpenShopAtCategory;
    static inline Engine::GlobalEvent<> OnNewOfferAvailable;
    /// From a cell's buy button, just before the purchase is asked for.
    static inline Engine::GlobalEvent<Engine::Vec2> OnRequestPurchaseAtScreenPosition;
};

/// Carries out every purchase of an offer. A coin offer is paid from the wallet and granted at once. A store offer is
/// granted from the store's receipt, through the purchase service, whoever asked for it, and a non-consumable once.
class ShopSystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    explicit ShopSystem(const ShopConfig& config);

    Velmor::UI::TabViewRef SelectedTab() const { return _selectedTab; }
    static bool IsNonConsumableRewarded(const AOfferDefinition& offer);

    void Setup() override;
    void Dispose() override;

private:
    void OnRequestPurchaseOffer(const AOfferDefinition& offer, const Velmor::Tracking::EventLocation& location);
    void HandleIAPPurchaseComplete(const std::string& productId);
    void HandleIAPPurchaseFailed(const AOfferDefinition& offer, const std::string& failureReason);
    /// Grants a coin offer, saves and announces it.
    void CompleteOfferPurchase(const AOfferDefinition& offer);
    /// Changes the save record without saving.
    void GrantRewards(const AOfferDefinition& offer);
    void HandleTabSelected(Velmor::UI::TabBarRef bar, Velmor::UI::TabViewRef view);

    Engine::Ref<const ShopConfig> _config;
    Velmor::UI::TabViewRef _selectedTab;
    /// By product id: the offer whose purchase is under way, else the first offer of that product.
    std::map<std::string, Velmor::DynamicOffers::Offer> _storeOffers;
    /// The one that hands out the prizes still locked, for as long as the game runs.
    std::unique_ptr<Core::CosmeticRewardProvider> _cosmeticRewards;
};

}
