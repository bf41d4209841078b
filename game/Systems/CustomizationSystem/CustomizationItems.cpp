/*
 * Decides what customization items cost and how they are unlocked, selected and copied. Plain
 * items carry their own price, premium ones take their text from the store, and outfit pieces ask
 * the outfit they belong to. A locked piece passes unlocking, selecting and deselecting on to its
 * outfit, while the outfit sets the flags of its pieces itself. IsUnlocked chooses between these
 * paths, so an unlock has to set it before it calls Select on a piece. Copying runs from the base
 * class down, each class adding its own fields.
 */
#include "game/Systems/CustomizationSystem/CustomizationItems.h"

#include "engine/Core/Log.h"
#include "framework/Purchasing/IAPCurrencyFormatter.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Systems/SystemProvider.h"

#include <stdexcept>

namespace Ostrand::Customization {

using namespace Engine;
using Velmor::DynamicOffers::IAPOfferDefinition;
using Velmor::Purchasing::IAPProduct;

ENGINE_TYPE(ARuntimeDefinition, Velmor::Core::ADefinition);
ENGINE_TYPE(ACustomizationItemData, ARuntimeDefinition);
ENGINE_TYPE(CustomizationItemData, ACustomizationItemData);
ENGINE_TYPE(PremiumCustomizationItemData, ACustomizationItemData, IPremiumItem);
ENGINE_TYPE(AOutfitParentCustomizationItemData, ACustomizationItemData, ILinkedItemContainer);
ENGINE_TYPE(OutfitParentBundleItemData, AOutfitParentCustomizationItemData, IBundledItem, IPremiumItem);
ENGINE_TYPE(OutfitParentSubscriptionItemData, OutfitParentBundleItemData);
ENGINE_TYPE(OutfitParentCustomizationPremiumItemData, AOutfitParentCustomizationItemData, IPremiumItem);
ENGINE_TYPE(AOutfitPieceData, ACustomizationItemData, IOutfitItem);
ENGINE_TYPE(OutfitPieceData, AOutfitPieceData, IBundledItem, IPremiumItem);
ENGINE_TYPE(OutfitOfferDefinition, IAPOfferDefinition);

namespace {

constexpr const char* NoCoinPrice = "Premium outfits don't support coin prices";

/// The store's price text of a product, or "ERR" when the store does not list it. An item without a product is a
/// fault of the content; a store that cannot be reached, or has not listed its products yet, is not.
std::string StorePriceText(const IAPProduct* product, const Velmor::Purchasing::IIAPSystem* store) {
    if (product && store && store->TryGetProduct(*product))
        return Velmor::Purchasing::IAPCurrencyFormatter::GetLocalizedProductPrice(*product);
    if (product)
        Log::Warning("IAP product can't be found for {}: the store does not list it", product->Name());
    else
        Log::Error("IAP product can't be found for nothing");
    return "ERR";
}

// Looks the store up on each call. Subscription outfits keep the store they found and use the
// overload above.
std::string StorePriceText(const IAPProduct* product) {
    return StorePriceText(product, Velmor::Systems::SystemProvider::Get<Velmor::Purchasing::IIAPSystem>().Get());
}

}

// Any type not listed counts as no furniture, so a new kind of furniture has to be added here.
bool CustomizationTypeExtensions::IsFurniture(ECustomizationType type) {
    switch (type) {
    case ECustomizationType::Rug:
    case ECustomizationType::Bed:
    case ECustomizationType::ScratchPost:
    case ECustomizationType::Shelf:
    case ECustomizationType::WallDecor:
    case ECustomizationType::LeftWall:
    case ECustomizationType::RightWall:
    case ECustomizationType::LeftFurniture:
    case ECustomizationType::RightFurniture: return true;
    default: return false;
    }
}

void ACustomizationItemData::Describe(TypeBuilder<ACustomizationItemData>& type) {
    type.Field("uiPriority", &ACustomizationItemData::uiPriority)
        .Field("customizationType", &ACustomizationItemData::customizationType)
        .Field("Icon", &ACustomizationItemData::Icon)
        .Field("DisplayName", &ACustomizationItemData::DisplayName)
        .Field("templateReference", &ACustomizationItemData::templateReference);
}

// The flags come first, so Select and Wear already find the item owned. There is no early return
// for an owned item: another call marks it as new again.
void ACustomizationItemData::Unlock() {
    IsNewUnlock = IsUnlocked = true;
    Select();
    Wear();
}

// Copies what defines the item, not the player's state: the unlocked, new and selected flags stay
// as they are. The copy also takes over the source's id, so both answer to the same one.
void ACustomizationItemData::CloneValues(const ACustomizationItemData& source) {
    uiPriority = source.uiPriority;
    customizationType = source.customizationType;
    Icon = source.Icon;
    DisplayName = source.DisplayName;
    templateReference = source.templateReference;
    OverrideId(source.GetId());
}

void CustomizationItemData::Describe(TypeBuilder<CustomizationItemData>& type) {
    type.Field("price", &CustomizationItemData::price).Field("PriceCategory", &CustomizationItemData::PriceCategory);
}

// A source of another type still gives its common values, while price and category keep what they
// had. The overrides below follow the same pattern.
void CustomizationItemData::CloneValues(const ACustomizationItemData& source) {
    ACustomizationItemData::CloneValues(source);
    if (const auto* coins = dynamic_cast<const CustomizationItemData*>(&source)) {
        price = coins->price;
        PriceCategory = coins->PriceCategory;
    }
}

void PremiumCustomizationItemData::Describe(TypeBuilder<PremiumCustomizationItemData>& type) {
    type.Field("iapProduct", &PremiumCustomizationItemData::iapProduct);
}

std::string PremiumCustomizationItemData::GetPrice() const {
    return StorePriceText(iapProduct.Get());
}

void PremiumCustomizationItemData::CloneValues(const ACustomizationItemData& source) {
    ACustomizationItemData::CloneValues(source);
    if (const auto* premium = dynamic_cast<const PremiumCustomizationItemData*>(&source))
        iapProduct = premium->iapProduct;
}

void AOutfitParentCustomizationItemData::Describe(TypeBuilder<AOutfitParentCustomizationItemData>& type) {
    type.Field("linkedItems", &AOutfitParentCustomizationItemData::linkedItems);
}

void AOutfitParentCustomizationItemData::Unlock() {
    if (IsUnlocked) return;
    IsNewUnlock = IsUnlocked = true;
    Select();
    Wear();
    // Sets the flags on the pieces instead of calling their Unlock, which would only hand the
    // request back to this outfit. Empty entries and pieces already owned are passed over, so an
    // owned piece is not marked as new again.
    for (const Ref<AOutfitPieceData>& piece : linkedItems)
        if (piece && !piece->IsUnlocked) {
            piece->IsNewUnlock = piece->IsUnlocked = true;
            // The piece is unlocked by now, so this sets its own flag and does not call back to
            // the outfit.
            piece->Select();
            piece->Wear();
        }
}

// Selects a locked outfit as a whole. The pieces' flags are written directly, because Select on a
// locked piece would turn to the outfit again.
void AOutfitParentCustomizationItemData::Select() {
    if (IsUnlocked) return;
    IsSelected = true;
    for (const Ref<AOutfitPieceData>& piece : linkedItems)
        if (piece) piece->IsSelected = true;
}

// The counterpart of Select: for a locked outfit it clears the flag on the outfit and on all its
// pieces.
void AOutfitParentCustomizationItemData::Deselect() {
    if (IsUnlocked) return;
    IsSelected = false;
    for (const Ref<AOutfitPieceData>& piece : linkedItems)
        if (piece) piece->IsSelected = false;
}

// The list holds references, so the copy shares its pieces with the source, and each piece still
// points to the parent it had.
void AOutfitParentCustomizationItemData::CloneValues(const ACustomizationItemData& source) {
    ACustomizationItemData::CloneValues(source);
    if (const auto* outfit = dynamic_cast<const AOutfitParentCustomizationItemData*>(&source))
        linkedItems = outfit->linkedItems;
}

void OutfitParentBundleItemData::Describe(TypeBuilder<OutfitParentBundleItemData>& type) {
    type.Field("iapOfferDefinition", &OutfitParentBundleItemData::iapOfferDefinition);
}

// Formats the product of the offer without asking whether the store lists it. Without an offer the
// text is "N/A" and nothing is logged, unlike StorePriceText.
std::string OutfitParentBundleItemData::GetPrice() const {
    const IAPProduct* product = GetIAPProduct();
    return product ? Velmor::Purchasing::IAPCurrencyFormatter::GetLocalizedProductPrice(*product) : "N/A";
}

void OutfitParentBundleItemData::CloneValues(const ACustomizationItemData& source) {
    AOutfitParentCustomizationItemData::CloneValues(source);
    if (const auto* bundle = dynamic_cast<const OutfitParentBundleItemData*>(&source))
        iapOfferDefinition = bundle->iapOfferDefinition;
}

// Null both when no offer is referenced and when the reference leads to a definition of another
// type.
Ref<IAPOfferDefinition> OutfitParentBundleItemData::GetIAPOfferDefinition() const {
    if (!iapOfferDefinition.IsValid()) return nullptr;
    return iapOfferDefinition.Resolve().As<IAPOfferDefinition>();
}

// The pointer is borrowed, so callers must not delete it, and they have to expect null when there
// is no offer.
const IAPProduct* OutfitParentBundleItemData::GetIAPProduct() const {
    const Ref<IAPOfferDefinition> offer = GetIAPOfferDefinition();
    return offer ? &offer->Product() : nullptr;
}

void OutfitParentSubscriptionItemData::Describe(TypeBuilder<OutfitParentSubscriptionItemData>& type) {
    type.Field("iapProduct", &OutfitParentSubscriptionItemData::iapProduct);
}

std::string OutfitParentSubscriptionItemData::GetPrice() const {
    // The store is looked up at the first price request and then kept. While none is found the
    // lookup is repeated, so a store that is bound later is still picked up.
    if (!_iapSystem) _iapSystem = Velmor::Systems::SystemProvider::Get<Velmor::Purchasing::IIAPSystem>();
    return StorePriceText(iapProduct.Get(), _iapSystem.Get());
}

// The price comes from the store, so setting one in coins is a mistake of the caller and throws
// instead of being ignored.
void OutfitParentSubscriptionItemData::SetCoinPrice(int) {
    throw std::logic_error(NoCoinPrice);
}

void OutfitParentSubscriptionItemData::CloneValues(const ACustomizationItemData& source) {
    OutfitParentBundleItemData::CloneValues(source);
    if (const auto* subscription = dynamic_cast<const OutfitParentSubscriptionItemData*>(&source))
        iapProduct = subscription->iapProduct;
}

void OutfitParentCustomizationPremiumItemData::Describe(TypeBuilder<OutfitParentCustomizationPremiumItemData>& type) {
    type.Field("iapProduct", &OutfitParentCustomizationPremiumItemData::iapProduct);
}

std::string OutfitParentCustomizationPremiumItemData::GetPrice() const {
    return StorePriceText(iapProduct.Get());
}

// Refuses for the same reason as the subscription outfit.
void OutfitParentCustomizationPremiumItemData::SetCoinPrice(int) {
    throw std::logic_error(NoCoinPrice);
}

void OutfitParentCustomizationPremiumItemData::CloneValues(const ACustomizationItemData& source) {
    AOutfitParentCustomizationItemData::CloneValues(source);
    if (const auto* premium = dynamic_cast<const OutfitParentCustomizationPremiumItemData*>(&source))
        iapProduct = premium->iapProduct;
}

void AOutfitPieceData::Describe(TypeBuilder<AOutfitPieceData>& type) {
    type.Field("linkedOutfitParent", &AOutfitPieceData::linkedOutfitParent);
}

// A piece is not sold alone, so the outfit's price stands for it. Without an outfit the text is
// empty, and the piece is neither available nor limited in time.
std::string AOutfitPieceData::GetPrice() const {
    return linkedOutfitParent ? linkedOutfitParent->GetPrice() : "";
}
bool AOutfitPieceData::IsAvailable() const {
    return linkedOutfitParent && linkedOutfitParent->IsAvailable();
}
bool AOutfitPieceData::IsLimitedTime() const {
    return linkedOutfitParent && linkedOutfitParent->IsLimitedTime();
}

// Changes nothing on the piece itself: the outfit is told and decides what to unlock. A locked
// piece without an outfit stays locked.
void AOutfitPieceData::Unlock() {
    if (IsUnlocked) return;
    if (linkedOutfitParent) linkedOutfitParent->OnLinkedItemUnlocked(*this);
}

// An owned piece can be worn singly, so only its own flag changes. For a locked one the request
// goes to the outfit, and without an outfit nothing happens.
void AOutfitPieceData::Select() {
    if (IsUnlocked)
        IsSelected = true;
    else if (linkedOutfitParent)
        linkedOutfitParent->OnLinkedItemSelected(*this);
}

// Takes the same two paths as Select.
void AOutfitPieceData::Deselect() {
    if (IsUnlocked)
        IsSelected = false;
    else if (linkedOutfitParent)
        linkedOutfitParent->OnLinkedItemDeselected(*this);
}

void AOutfitPieceData::CloneValues(const ACustomizationItemData& source) {
    ACustomizationItemData::CloneValues(source);
    if (const auto* piece = dynamic_cast<const AOutfitPieceData*>(&source))
        linkedOutfitParent = piece->linkedOutfitParent;
}

// Unlocks this one piece, where Unlock would pass the request to the outfit.
void AOutfitPieceData::UnlockFromOutfit() {
    if (IsUnlocked) return;
    // Has to come before Select, which would otherwise take the path for locked pieces and call
    // the outfit.
    IsNewUnlock = IsUnlocked = true;
    Select();
    Wear();
}

Ref<IAPOfferDefinition> OutfitPieceData::GetIAPOfferDefinition() const {
    // The cast gives null both for a piece without an outfit and for an outfit that is no bundle.
    // Subscription outfits derive from the bundle type, so they pass.
    const auto* bundle = dynamic_cast<const OutfitParentBundleItemData*>(ParentOutfit().Get());
    return bundle ? bundle->GetIAPOfferDefinition() : nullptr;
}

const IAPProduct* OutfitPieceData::GetIAPProduct() const {
    const auto* bundle = dynamic_cast<const OutfitParentBundleItemData*>(ParentOutfit().Get());
    return bundle ? bundle->GetIAPProduct() : nullptr;
}

}
