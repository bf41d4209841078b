#pragma once

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/ScrollView.h"
#include "game/Systems/ShopSystem/ShopSystem.h"
#include "game/UI/Shop/ShopOfferCells.h"
#include "game/UI/Shop/ShopShelf.h"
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
    void HandleOfferConditionMetChanged(const Velmor::DynamicOffers::AOfferDefinition& offer, int cellIndex, bool met);

    Engine::Ref<Engine::Entity> contentParent;
    OfferCategory categoryDefinition;
    Engine::Ref<Engine::Label> title;
    Velmor::UI::TabViewRef _activeTabView;
    ShopShelf<AShopOfferCell> _shelf; ///< By the offer's place in the category.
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
