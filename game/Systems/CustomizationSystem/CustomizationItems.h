#pragma once

#include "engine/Content/AssetReference.h"
#include "engine/Scene/Entity.h"
#include "engine/Ui/Graphics/Sprite.h"
#include "framework/Core/Definitions/ADefinition.h"
#include "framework/Core/Definitions/DefinitionRef.h"
#include "framework/DynamicOffers/OfferDefinitions.h"
#include "framework/Purchasing/IAPProduct.h"
#include "framework/Purchasing/IIAPSystem.h"

#include <string>
#include <vector>

namespace Ostrand::Customization {

/// The slot an item fills: one of the kitten's clothes, or a place in its room.
enum class ECustomizationType {
    Hat,
    Collar,
    Rug,
    Bed,
    ScratchPost,
    Shelf,
    WallDecor,
    Outfit,
    Jacket,
    Boots,
    LeftWall,
    RightWall,
    LeftFurniture,
    RightFurniture
};
ENGINE_ENUM(ECustomizationType, Hat, Collar, Rug, Bed, ScratchPost, Shelf, WallDecor, Outfit, Jacket, Boots, LeftWall,
            RightWall, LeftFurniture, RightFurniture);

struct CustomizationTypeExtensions {
    /// Whether the slot is in the room rather than on the kitten; false for values that name no slot.
    static bool IsFurniture(ECustomizationType type);
};

/// A definition whose run-time copy answers to the id of the definition it was copied from.
class ARuntimeDefinition : public Velmor::Core::ADefinition {
public:
    int GetId() const { return OverridenId != -1 ? OverridenId : int(Id()); }
    virtual void OverrideId(int newId) { OverridenId = newId; }

    int OverridenId = -1;
};

class AOutfitPieceData;
class AOutfitParentCustomizationItemData;

/// An outfit that owns pieces.
class ILinkedItemContainer {
public:
    virtual ~ILinkedItemContainer() = default;
    virtual const std::vector<Engine::Ref<AOutfitPieceData>>& LinkedItems() const = 0;
    virtual void OnLinkedItemUnlocked(AOutfitPieceData& item) = 0;
    virtual void OnLinkedItemSelected(AOutfitPieceData& item) = 0;
    virtual void OnLinkedItemDeselected(AOutfitPieceData& item) = 0;
};

/// A piece of an outfit.
class IOutfitItem {
public:
    virtual ~IOutfitItem() = default;
    virtual Engine::Ref<AOutfitParentCustomizationItemData> ParentOutfit() const = 0;
};

/// Paid for through the store.
class IPremiumItem {
public:
    virtual ~IPremiumItem() = default;
    /// Null when there is none.
    virtual const Velmor::Purchasing::IAPProduct* GetIAPProduct() const = 0;
};

/// Sold as part of a store offer.
class IBundledItem {
public:
    virtual ~IBundledItem() = default;
    /// Null when there is none.
    virtual Engine::Ref<Velmor::DynamicOffers::IAPOfferDefinition> GetIAPOfferDefinition() const = 0;
};

/// One thing the kitten can wear or its room can show. The definition is content; the customization system keeps the
/// player's state on a copy of it.
class ACustomizationItemData : public ARuntimeDefinition {
public:
    static void Describe(Engine::TypeBuilder<ACustomizationItemData>& type);

    int UIPriority() const { return uiPriority; }
    ECustomizationType GetCustomizationType() const { return customizationType; }
    Engine::Ref<Engine::Sprite> GetIcon() const { return Icon; }
    const Engine::AssetReference& TemplateReference() const { return templateReference; }

    virtual std::string GetPrice() const = 0;
    virtual int GetCoinPrice() const = 0;
    virtual void SetCoinPrice(int price) = 0;
    virtual bool IsAvailable() const { return true; }
    virtual bool IsLimitedTime() const { return false; }
    virtual void Unlock();
    virtual void Select() { IsSelected = true; }
    virtual void Deselect() { IsSelected = false; }
    void Wear() { IsWorn = true; }
    void Unwear() { IsSelected = IsWorn = false; }
    /// Takes the content's values and id; the player's state is not copied.
    virtual void CloneValues(const ACustomizationItemData& source);

    Engine::Ref<Engine::Sprite> Icon;
    std::string DisplayName;
    bool IsUnlocked = false;
    bool IsSelected = false;
    bool IsWorn = false;
    bool IsNewUnlock = false;

protected:
    int uiPriority = 0;
    ECustomizationType customizationType = ECustomizationType::Hat;
    Engine::AssetReferenceOf<Engine::Entity> templateReference;
};

/// Bought with coins.
class CustomizationItemData : public ACustomizationItemData {
public:
    static void Describe(Engine::TypeBuilder<CustomizationItemData>& type);

    std::string GetPrice() const override { return std::to_string(price); }
    int GetCoinPrice() const override { return price; }
    void SetCoinPrice(int value) override { price = value; }
    /// Owned, but neither worn nor shown: the system does that.
    void Unlock() override { IsNewUnlock = IsUnlocked = true; }
    void CloneValues(const ACustomizationItemData& source) override;

    std::string PriceCategory = "A";

private:
    int price = 0;
};

/// Bought through its own store product.
class PremiumCustomizationItemData : public ACustomizationItemData, public IPremiumItem {
public:
    static void Describe(Engine::TypeBuilder<PremiumCustomizationItemData>& type);

    std::string GetPrice() const override;
    int GetCoinPrice() const override { return -1; }
    void SetCoinPrice(int) override {}
    void CloneValues(const ACustomizationItemData& source) override;
    const Velmor::Purchasing::IAPProduct* GetIAPProduct() const override { return iapProduct.Get(); }

private:
    Engine::Ref<Velmor::Purchasing::IAPProduct> iapProduct;
};

/// An outfit and its pieces act as one while the outfit is locked; once it is owned, each piece goes alone.
class AOutfitParentCustomizationItemData : public ACustomizationItemData, public ILinkedItemContainer {
public:
    static void Describe(Engine::TypeBuilder<AOutfitParentCustomizationItemData>& type);

    const std::vector<Engine::Ref<AOutfitPieceData>>& LinkedItems() const override { return linkedItems; }
    void OnLinkedItemUnlocked(AOutfitPieceData&) override { Unlock(); }
    void OnLinkedItemSelected(AOutfitPieceData&) override { Select(); }
    void OnLinkedItemDeselected(AOutfitPieceData&) override { Deselect(); }
    void OverrideLinkedItems(std::vector<Engine::Ref<AOutfitPieceData>> items) { linkedItems = std::move(items); }

    void Unlock() override;
    void Select() override;
    void Deselect() override;
    void CloneValues(const ACustomizationItemData& source) override;

private:
    std::vector<Engine::Ref<AOutfitPieceData>> linkedItems;
};

/// An outfit sold through a store offer, which also grants its pieces.
class OutfitParentBundleItemData : public AOutfitParentCustomizationItemData, public IBundledItem, public IPremiumItem {
public:
    static void Describe(Engine::TypeBuilder<OutfitParentBundleItemData>& type);

    /// The offer's store price, or "N/A" without an offer.
    std::string GetPrice() const override;
    int GetCoinPrice() const override { return -1; }
    void SetCoinPrice(int) override {}
    void CloneValues(const ACustomizationItemData& source) override;
    Engine::Ref<Velmor::DynamicOffers::IAPOfferDefinition> GetIAPOfferDefinition() const override;
    const Velmor::Purchasing::IAPProduct* GetIAPProduct() const override;

private:
    Velmor::Core::DefinitionRef<Velmor::Core::ADefinition> iapOfferDefinition;
};

/// An outfit of a store offer that comes with a subscription; it shows the subscription's store price.
class OutfitParentSubscriptionItemData final : public OutfitParentBundleItemData {
public:
    static void Describe(Engine::TypeBuilder<OutfitParentSubscriptionItemData>& type);

    std::string GetPrice() const override;
    /// Throws: such an outfit has no coin price.
    void SetCoinPrice(int) override;
    void CloneValues(const ACustomizationItemData& source) override;

private:
    Engine::Ref<Velmor::Purchasing::IAPProduct> iapProduct;
    mutable Engine::Ref<Velmor::Purchasing::IIAPSystem> _iapSystem;
};

/// An outfit bought through its own store product.
class OutfitParentCustomizationPremiumItemData final : public AOutfitParentCustomizationItemData, public IPremiumItem {
public:
    static void Describe(Engine::TypeBuilder<OutfitParentCustomizationPremiumItemData>& type);

    std::string GetPrice() const override;
    int GetCoinPrice() const override { return -1; }
    /// Throws: such an outfit has no coin price.
    void SetCoinPrice(int) override;
    void CloneValues(const ACustomizationItemData& source) override;
    const Velmor::Purchasing::IAPProduct* GetIAPProduct() const override { return iapProduct.Get(); }

private:
    Engine::Ref<Velmor::Purchasing::IAPProduct> iapProduct;
};

/// One piece of an outfit; while the outfit is locked, it unlocks and shows the whole outfit.
class AOutfitPieceData : public ACustomizationItemData, public IOutfitItem {
public:
    static void Describe(Engine::TypeBuilder<AOutfitPieceData>& type);

    Engine::Ref<AOutfitParentCustomizationItemData> ParentOutfit() const override { return linkedOutfitParent; }
    void OverrideLinkedOutfit(Engine::Ref<AOutfitParentCustomizationItemData> parent) { linkedOutfitParent = parent; }

    /// The outfit's; a piece without an outfit has no price and is not available.
    std::string GetPrice() const override;
    bool IsAvailable() const override;
    bool IsLimitedTime() const override;
    void Unlock() override;
    void Select() override;
    void Deselect() override;
    void CloneValues(const ACustomizationItemData& source) override;

    void UnlockFromOutfit();
    void SelectFromOutfit() { IsSelected = true; }

private:
    Engine::Ref<AOutfitParentCustomizationItemData> linkedOutfitParent;
};

class OutfitPieceData final : public AOutfitPieceData, public IBundledItem, public IPremiumItem {
public:
    int GetCoinPrice() const override { return -1; }
    void SetCoinPrice(int) override {}
    /// The outfit's offer when it is sold as one; nothing otherwise.
    Engine::Ref<Velmor::DynamicOffers::IAPOfferDefinition> GetIAPOfferDefinition() const override;
    const Velmor::Purchasing::IAPProduct* GetIAPProduct() const override;
};

/// The store offer of an outfit. Its pop-up shows the store's price like any other, so that its buy button never
/// stands empty; the wardrobe's cells keep their own text.
class OutfitOfferDefinition final : public Velmor::DynamicOffers::IAPOfferDefinition {};

}
