#pragma once

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/ScrollView.h"
#include "framework/AssetHandles/AsyncComponentHandle.h"
#include "game/Systems/ShopSystem/ShopSystem.h"
#include "game/UI/Shop/ShopOfferCells.h"
#include "game/UI/Shop/SubscriptionCategoryView.h"

namespace Ostrand::UI {

using OfferCategory = Velmor::Core::DefinitionRef<Velmor::DynamicOffers::OfferCategoryDefinition>;

/// A panel of the shop that shows while its rule holds.
class AShopDisplayView : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AShopDisplayView>& type);

    virtual void Initialize() {}
    bool IsDisplayVisible() const { return GetEntity().IsActiveSelf(); }

protected:
    void SetDisplayVisible(bool visible) { GetEntity().SetActive(visible); }
};

/// Shown while the player still sees adverts.
class NoAdsShopDisplayView final : public AShopDisplayView {
public:
    void Initialize() override;

private:
    void Refresh();
};

/// One category of offers: a cell for each offer while it runs, in the category's order. Without a cell it hides.
class ShopCategoryView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShopCategoryView>& type);

    OfferCategory CategoryDefinition() const { return categoryDefinition; }
    void Initialize(Velmor::UI::TabViewRef activeTabView);

private:
    using CellHandle = Velmor::AssetHandles::AsyncComponentHandle<AShopOfferCell>;

    void HandleOfferConditionMetChanged(const Velmor::DynamicOffers::AOfferDefinition& offer, int cellIndex, bool met);
    void InstantiateCell(const Velmor::DynamicOffers::AOfferDefinition& offer, int cellIndex);
    void HandleCellLoadSuccessful(Velmor::DynamicOffers::Offer offer, Engine::Ref<AShopOfferCell> cell, int cellIndex);
    void DisposeCell(Velmor::Core::DefinitionId offer, int cellIndex);
    void RefreshCategory();

    Engine::Ref<Engine::Entity> contentParent;
    OfferCategory categoryDefinition;
    Engine::Ref<Engine::Label> title;
    Velmor::UI::TabViewRef _activeTabView;
    std::map<Velmor::Core::DefinitionId, std::unique_ptr<CellHandle>> _cellHandles;
    std::map<int, Engine::Ref<AShopOfferCell>> _cells; ///< By the offer's place in the category.
};

/// The shop's page: its panels and categories in one column that scrolls.
class ShopView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShopView>& type);

private:
    void OnCreate() override;
    void HandleOpenShopAtCategory(OfferCategory category);

    Engine::Ref<Engine::ScrollView> scrollView;
    Engine::Ref<Engine::Entity> contentParent;
    Velmor::UI::TabBarRef navBar;
    Velmor::UI::TabViewRef tab;
    std::vector<Engine::Ref<AShopDisplayView>> displayViews;
    std::vector<Engine::Ref<SubscriptionCategoryView>> subscriptions;
    std::vector<Engine::Ref<ShopCategoryView>> categories;
};

/// Says thank you once a purchase has gone through, but not for one that the store finishes while it starts. For a
/// new skin or trail it also offers the way to the closet.
class PurchaseSuccessPopup final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PurchaseSuccessPopup>& type);

private:
    void OnCreate() override;
    void Show(const Velmor::DynamicOffers::AOfferDefinition& offer);
    void Hide();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> closetButton;
    Engine::Ref<Engine::Label> message;
};

}
