/*
 * Keeps the player's wardrobe: which items are owned, worn and selected. At start it copies the
 * database's definitions into _items, links outfits to their pieces and lays the saved state over
 * them; later calls may pass a definition or a copy, and Runtime leads both to the copy. Wearing,
 * selecting and unlocking end in SavePlayerCustomizationData, which writes the file and tells the
 * screens. Paid items are also noted in the save game until the wardrobe's file has them, and
 * SettlePaidItems clears those notes. Coin prices are set when the first normal level loads.
 */
#include "game/Systems/CustomizationSystem/CustomizationSystem.h"

#include "engine/Core/Log.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Types/Serializer.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Signals/ScreenSignals.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/CustomizationSystem/CustomizationSignals.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"
#include "game/Systems/PetCareSystem/PetCareTypes.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

#include <algorithm>
#include <unordered_set>

namespace Ostrand::Customization {

using namespace Engine;
using PetCare::PetCareEvents;
using Tracking::EventIds;
using Velmor::Core::SignalBus;
using Velmor::Tracking::Track;

ENGINE_TYPE(CustomizationDatabase, Velmor::Core::ADefinition);
ENGINE_TYPE(CustomizationSystemConfig, Velmor::Systems::ASystemConfig);
ENGINE_TYPE(CustomizationSystem, Object, Velmor::Systems::ISystem);
SYSTEM_CREATOR(CustomizationSystemCreator, CustomizationSystem, CustomizationSystemConfig);

namespace {

/// The offers of the two outfits that are tracked as packs of their own.
constexpr int TrackedOutfitOfferIds[] = {1506587829, 36027540};

// Room items and the Outfit slot are not in this list, so they stay as they are while the clothes
// are off.
bool IsClothingThatBrushingRemoves(ECustomizationType type) {
    return type == ECustomizationType::Hat || type == ECustomizationType::Collar ||
           type == ECustomizationType::Jacket || type == ECustomizationType::Boots;
}

}

void CustomizationDatabase::Describe(TypeBuilder<CustomizationDatabase>& type) {
    type.Field("Items", &CustomizationDatabase::Items);
}

void CustomizationSystemConfig::Describe(TypeBuilder<CustomizationSystemConfig>& type) {
    type.Field("database", &CustomizationSystemConfig::database);
}

// Selection is not stored: LoadPlayerCustomizationData works it out from the other two flags, so a
// mere preview does not survive a restart.
void CustomizationItemSaveData::Describe(TypeBuilder<CustomizationItemSaveData>& type) {
    type.Field("id", &CustomizationItemSaveData::id)
        .Field("isUnlocked", &CustomizationItemSaveData::isUnlocked)
        .Field("isWorn", &CustomizationItemSaveData::isWorn);
}

void CustomizationDataBaseSaveData::Describe(TypeBuilder<CustomizationDataBaseSaveData>& type) {
    type.Field("saveData", &CustomizationDataBaseSaveData::saveData);
}

// The one part of Saver that depends on the data type: Save, Load and Delete all find their file
// through it.
template <> std::filesystem::path Saver<CustomizationDataBaseSaveData>::GetPath() {
    return DataFolder::Path() / CustomizationSystem::FileName;
}

// A closed data folder makes this a no-op, and a failed write is only logged. Nothing is thrown or
// returned in either case, so callers carry on with the state in memory.
template <class T> void Saver<T>::Save(const T& data) {
    if (!DataFolder::IsOpen()) return;
    Log::Info("---Directory: {}", DataFolder::Path().string());
    try {
        Files::Replace(GetPath(), ToJson(data));
    } catch (const FileError& error) {
        Log::Warning("Could not write {}: {}", GetPath().filename().string(), error.what());
    }
}

// Gives nothing for a closed folder, a missing file, a failed read and a text that does not parse
// alike; the caller then keeps the state it has.
template <class T> std::optional<T> Saver<T>::Load() {
    if (!DataFolder::IsOpen()) return std::nullopt;
    const std::filesystem::path path = GetPath();
    Log::Info("---Directory: {}", path.string());
    try {
        const std::optional<std::string> text = Files::Read(path);
        if (!text) return std::nullopt;
        return FromJson<T>(*text, EJsonMode::Strict);
    } catch (const FileError& error) {
        // A failed read says nothing about the content, so the file stays in place. Other
        // exceptions come from parsing and lead to the handler below, which moves the file away.
        Log::Warning("Could not read {}: {}", path.filename().string(), error.what());
    } catch (const std::exception& error) {
        Log::Warning("{} makes no sense and is set aside: {}", path.filename().string(), error.what());
        // The move can fail as well. It has its own handler because an exception thrown inside a
        // catch block is not caught by the handlers beside it and would leave Load.
        try {
            Files::MoveAside(path);
        } catch (const FileError& aside) {
            Log::Warning("Could not set {} aside: {}", path.filename().string(), aside.what());
        }
    }
    return std::nullopt;
}

template <class T> void Saver<T>::Delete() {
    if (DataFolder::IsOpen()) Files::Remove(GetPath());
}

// Creates the members for this one type here, where their bodies are visible, so that other
// sources can link to them. It has to follow the definitions and the GetPath specialisation.
template class Saver<CustomizationDataBaseSaveData>;

// The order matters: copies are made first, then linked, then given the saved state. Only after
// that do the store grants and the first signal follow, since both depend on which items are
// already owned.
CustomizationSystem::CustomizationSystem(const CustomizationSystemConfig& config) : _config(config) {
    std::unordered_set<int> ids;
    if (Database())
        for (const Ref<ACustomizationItemData>& definition : Database()->Items) {
            // The null test comes first so that GetId() is not called on an empty entry. Of two
            // definitions with one id only the first is copied, which keeps ids unique in _items,
            // as the lookups by id require.
            if (!definition || !ids.insert(definition->GetId()).second) continue;
            // The copy is created as the definition's own concrete type, because buying and
            // granting later tell items apart by dynamic_cast.
            std::unique_ptr<ACustomizationItemData> item = definition->GetType().CreateAs<ACustomizationItemData>();
            item->CloneValues(*definition);
            _items.push_back(std::move(item));
        }
    // Outfits and their pieces point at each other's runtime copies, never at the definitions.
    for (const std::unique_ptr<ACustomizationItemData>& item : _items) {
        auto* outfit = dynamic_cast<AOutfitParentCustomizationItemData*>(item.get());
        if (!outfit) continue;
        std::vector<Ref<AOutfitPieceData>> pieces;
        for (const std::unique_ptr<ACustomizationItemData>& candidate : _items) {
            auto* piece = dynamic_cast<AOutfitPieceData*>(candidate.get());
            // Compared by id and not by address, as a definition and its copy are different
            // objects with the same id.
            const bool listed = std::ranges::any_of(outfit->LinkedItems(), [&](const Ref<AOutfitPieceData>& linked) {
                return linked && linked->GetId() == candidate->GetId();
            });
            if (!piece || !listed) continue;
            piece->OverrideLinkedOutfit(outfit);
            pieces.emplace_back(piece);
        }
        // Replaces the whole list, so the outfit keeps only pieces that have a copy in _items, in
        // the order of _items.
        outfit->OverrideLinkedItems(std::move(pieces));
    }
    LoadPlayerCustomizationData();
    RegisterStoreGrants();
    SignalBus<CustomizationInitialCreateSignal>::Dispatch({.CustomizationItems = GetAllItems()});
    // The notes of paid items lie in the save game, so settling them waits until that has been
    // loaded. The wardrobe's own file was read above, so items it already holds are not given
    // twice.
    Core::SaveGameSystem::WhenLoaded(this, &CustomizationSystem::SettlePaidItems);
    Core::LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &CustomizationSystem::HandleLevelLoaded);
    PetCareEvents::OnCustomizationPanelClose.Subscribe(this, &CustomizationSystem::OnCustomizationPanelClose);
    PetCareEvents::OnKittyNameSet.Subscribe(this, &CustomizationSystem::HandleKittyNameSet);
}

CustomizationSystem::~CustomizationSystem() = default;

// Returns null for an unknown id. The object belongs to _items; the caller only refers to it.
Ref<ACustomizationItemData> CustomizationSystem::GetItemData(int id) const {
    for (const std::unique_ptr<ACustomizationItemData>& item : _items)
        if (item->GetId() == id) return item.get();
    return nullptr;
}

std::vector<Ref<ACustomizationItemData>> CustomizationSystem::GetAllItems() const {
    std::vector<Ref<ACustomizationItemData>> all;
    for (const std::unique_ptr<ACustomizationItemData>& item : _items) all.emplace_back(item.get());
    return all;
}

std::vector<Ref<ACustomizationItemData>> CustomizationSystem::GetItemsOfType(ECustomizationType type) const {
    std::vector<Ref<ACustomizationItemData>> ofType;
    for (const std::unique_ptr<ACustomizationItemData>& item : _items)
        if (item->GetCustomizationType() == type) ofType.emplace_back(item.get());
    return ofType;
}

std::vector<Ref<ACustomizationItemData>>
CustomizationSystem::GetItemsOfType(std::span<const ECustomizationType> types) const {
    std::vector<Ref<ACustomizationItemData>> ofTypes;
    // Results come grouped in the order of the types asked for, and in database order within a
    // type. A type passed twice yields its items twice.
    for (const ECustomizationType type : types) std::ranges::copy(GetItemsOfType(type), std::back_inserter(ofTypes));
    return ofTypes;
}

Ref<ACustomizationItemData> CustomizationSystem::GetSelectedItem(ECustomizationType type) const {
    for (const std::unique_ptr<ACustomizationItemData>& item : _items)
        if (item->GetCustomizationType() == type && item->IsSelected) return item.get();
    return nullptr;
}

// The way in for outside pointers. A definition carries content but not the player's state, so its
// flags say nothing about ownership; its id leads to the copy whose flags do. Null and unknown ids
// both give null.
ACustomizationItemData* CustomizationSystem::Runtime(const ACustomizationItemData* item) const {
    return item ? GetItemData(item->GetId()).Get() : nullptr;
}

bool CustomizationSystem::IsItemUnlocked(const ACustomizationItemData* item) const {
    if (const ACustomizationItemData* runtime = Runtime(item)) return runtime->IsUnlocked;
    Log::Error("Cannot check unlock status of a null item.");
    return false;
}

Economy::EconomySystem* CustomizationSystem::Economy() {
    // Looked up on first use and then kept. While the lookup finds nothing it is tried again on
    // the next call, so callers have to handle null.
    if (!_economySystem) _economySystem = Velmor::Systems::SystemProvider::Get<Economy::EconomySystem>();
    if (!_economySystem) Log::Error("EconomySystem not found in the scene. Please ensure it is present.");
    return _economySystem.Get();
}

// Unlocks without payment and puts the item on at once. An owned item is left untouched, so a
// reward given twice does not change what the player is wearing.
void CustomizationSystem::UnlockItemFree(const ACustomizationItemData* item) {
    ACustomizationItemData* runtime = Runtime(item);
    if (!runtime) return Log::Error("Cannot unlock a null item.");
    if (runtime->IsUnlocked) return Log::Warning("Item {} is already unlocked.", runtime->DisplayName);
    runtime->Unlock();
    if (auto* outfit = dynamic_cast<AOutfitParentCustomizationItemData*>(runtime)) {
        // For an outfit the pieces are worn, each in its own slot. The slot is emptied first:
        // UnWearAllItems takes off what is worn, ClearAllSelectedItems drops what is only
        // previewed. Emptying it after Wear would take the new piece off again.
        for (const Ref<AOutfitPieceData>& piece : outfit->LinkedItems()) {
            UnWearAllItems(piece->GetCustomizationType());
            ClearAllSelectedItems(piece->GetCustomizationType());
            piece->Wear();
            piece->Select();
        }
    } else {
        UnWearAllItems(runtime->GetCustomizationType());
        ClearAllSelectedItems(runtime->GetCustomizationType());
        runtime->Wear();
        runtime->Select();
    }
    // Worn items in other slots may have lost their selection to a preview, for instance that of a
    // locked outfit; this shows them again.
    SelectAllWornItems();
    PetCareEvents::OnPetStateChange(PetCare::EPetState::Celebrating);
    SavePlayerCustomizationData();
    SignalBus<CustomizationPurchasedSignal>::Dispatch({.SelectedItem = runtime});
}

void CustomizationSystem::UnlockItemFreeWith(const ACustomizationItemData* item, const std::function<void()>& record) {
    // As a purchase for coins: the note goes once the wardrobe's file holds the item.
    {
        const Core::SaveGameSystem::OneSave oneSave;
        // Run inside the OneSave scope so that whatever it records and the note of the item reach
        // the save together. An unknown or owned item gets no note, but its record is still made.
        record();
        if (const ACustomizationItemData* runtime = Runtime(item); runtime && !runtime->IsUnlocked)
            Core::SaveGameSystem::Data().paidCustomizationItems.push_back(runtime->GetId());
        Core::SaveGameSystem::Save();
    }
    UnlockItemFree(item);
    // The item is unlocked by now, so GivePaidItem declines it and settling only removes the note.
    SettlePaidItems();
}

void CustomizationSystem::UnlockItem(const ACustomizationItemData* item) {
    if (!item) return Log::Error("Cannot unlock a null item.");
    if (item->IsUnlocked) return Log::Warning("Item {} is already unlocked.", item->DisplayName);
    BuyItem(*item);
}

void CustomizationSystem::BuyItem(const ACustomizationItemData& item) {
    const ACustomizationItemData* runtime = Runtime(&item);
    // UnlockItem looked at the object it was given, which may be a definition that does not know
    // it is owned. This asks the copy.
    if (runtime && runtime->IsUnlocked) return;
    // Pieces are tested before premium items because OutfitPieceData is both: with the tests
    // swapped, a piece would go straight to the store instead of opening its outfit's offer. What
    // is neither a piece nor premium is paid for in coins.
    if (const auto* piece = dynamic_cast<const AOutfitPieceData*>(&item)) {
        // A piece without an outfit ends here too, since dynamic_cast of a null pointer gives
        // null.
        const auto* bundle = dynamic_cast<const IBundledItem*>(piece->ParentOutfit().Get());
        if (!bundle) return;
        const Ref<Velmor::DynamicOffers::IAPOfferDefinition> offer = bundle->GetIAPOfferDefinition();
        SignalBus<CustomizationOfferRequestedSignal>::Dispatch({.OfferDefinition = offer});
        const int offerId = offer ? int(offer->Id()) : 0;
        Log::Info("[CustomizationSystem] {} is sold with its outfit: offer {} requested", item.DisplayName, offerId);
        if (std::ranges::find(TrackedOutfitOfferIds, offerId) != std::end(TrackedOutfitOfferIds))
            Track::Automatic(EventIds::QM00201);
        else
            Track::Automatic(EventIds::QM00181, {.Feature = "kitty_care",
                                                 .Action = "open_pop_up",
                                                 .ActionDetail = "kitty_pack_pop_up",
                                                 .Location = "kitty_customization_screen"});
        return;
    }
    if (const auto* premium = dynamic_cast<const IPremiumItem*>(&item)) {
        const Ref<Velmor::Purchasing::IIAPSystem> store =
            Velmor::Systems::SystemProvider::Get<Velmor::Purchasing::IIAPSystem>();
        const Velmor::Purchasing::IAPProduct* product = premium->GetIAPProduct();
        // The store's answer may come after this call has returned, so the callbacks hold copies
        // of the id and name, not the reference to the item.
        const int id = item.GetId();
        const std::string name = item.DisplayName;
        if (!store || !product) return Log::Warning("Purchase of {} failed or was cancelled.", name);
        store->Purchase(
            *product, this, [this, id](const auto&) { OnItemBought(*GetItemData(id)); },
            [name](const std::string&) { Log::Warning("Purchase of {} failed or was cancelled.", name); });
        return;
    }
    const int cost = item.GetCoinPrice();
    Economy::EconomySystem* economy = Economy();
    // The result of the purchase below is not looked at, so this test decides whether the player
    // can pay. It comes before anything is changed.
    if (!economy || !economy->CanPurchaseWithoutCurrency(cost))
        return Log::Warning("Not enough currency to purchase {}. Price: {}", item.DisplayName, cost);
    // The item goes to the wardrobe's file and its price to the save. The save takes the price with a note of the item
    // in one write, and the note goes once the wardrobe's file holds the item: a stop between the two writes is
    // settled at the next start.
    {
        const Core::SaveGameSystem::OneSave oneSave;
        economy->TryPurchaseItemWithoutCurrency(cost);
        Core::SaveGameSystem::Data().paidCustomizationItems.push_back(item.GetId());
        Core::SaveGameSystem::Save();
    }
    // Writes the item to the wardrobe's file, after which SettlePaidItems can drop the note. For
    // an item at 350 coins, the save first loses 350 and gains the id, then the file gains the
    // item, then the id leaves the save. If the run stops after the first step, the next start
    // finds the id and gives the item without charging again.
    OnItemBought(item);
    SettlePaidItems();
}

void CustomizationSystem::SettlePaidItems() {
    // A reference, so that clear() below empties the list in the save itself.
    std::vector<int>& paid = Core::SaveGameSystem::Data().paidCustomizationItems;
    if (paid.empty()) return;
    bool isGiven = false;
    // The |= evaluates its right side each time, so every noted item is handled even after one has
    // been given; || would stop at the first. An id noted twice is given once, as the second pass
    // finds it unlocked.
    for (const int id : paid) isGiven |= GivePaidItem(GetItemData(id).Get());
    // Written before the notes are cleared. The other way round, a stop in between would leave an
    // item paid for but recorded nowhere.
    if (isGiven) SavePlayerCustomizationData();
    paid.clear();
    Core::SaveGameSystem::Save();
}

void CustomizationSystem::RegisterStoreGrants() {
    // What the store sells alone is granted from its receipt, also one that a stop cut short, and only then is the
    // purchase acknowledged. What an offer sells, the shop grants. Without a store nothing is sold.
    Velmor::Systems::SystemProvider::ForEach<Velmor::Purchasing::IIAPSystem>([this](auto& store) {
        for (const std::unique_ptr<ACustomizationItemData>& item : _items) {
            const auto* premium = dynamic_cast<const IPremiumItem*>(item.get());
            // OutfitParentBundleItemData and OutfitPieceData are premium and bundled at once; the
            // last test leaves them out, so that an offer's product gets no second grant from
            // here.
            if (!premium || !premium->GetIAPProduct() || dynamic_cast<const IBundledItem*>(item.get())) continue;
            const int id = item->GetId();
            store.RegisterGrant(*premium->GetIAPProduct(), this, [this, id] {
                // A repeated grant for an owned item gives false and so writes nothing.
                if (GivePaidItem(GetItemData(id).Get())) SavePlayerCustomizationData();
            });
        }
    });
}

// Unlocks and puts on an item without the celebration, tracking or purchase signal of
// OnItemBought. It leaves saving to the caller, which lets SettlePaidItems write once for several
// items. The return value says whether there is anything to save.
bool CustomizationSystem::GivePaidItem(ACustomizationItemData* item) {
    // An item that the file holds is given already.
    if (!item || item->IsUnlocked) return false;
    Log::Info("[CustomizationSystem] {} was paid for, and is given now.", item->DisplayName);
    item->Unlock();
    ClearAllSelectedItems(item->GetCustomizationType());
    item->Select();
    UnWearAllItems(item->GetCustomizationType());
    item->Wear();
    return true;
}

void CustomizationSystem::OnItemBought(const ACustomizationItemData& item) {
    // Has to come before WearItem, which wears only unlocked items and would otherwise just
    // preview this one.
    if (ACustomizationItemData* runtime = Runtime(&item)) runtime->Unlock();
    WearItem(&item);
    SelectItem(&item);
    PetCareEvents::OnPetStateChange(PetCare::EPetState::Celebrating);
    SignalBus<CustomizationPurchasedSignal>::Dispatch({.SelectedItem = Runtime(&item)});
}

void CustomizationSystem::WearItem(const ACustomizationItemData* item) {
    ACustomizationItemData* runtime = Runtime(item);
    if (!runtime) return Log::Error("Cannot wear a null item.");
    ClearAllSelectedItems(runtime->GetCustomizationType());
    runtime->Select();
    // A locked item is selected but not worn, and the item worn in that slot keeps its worn flag,
    // so that it can be shown again when the preview ends.
    if (runtime->IsUnlocked) {
        UnWearAllItems(runtime->GetCustomizationType());
        runtime->Wear();
    }
    Track::Automatic(EventIds::QM00098, {.ActionDetail = runtime->DisplayName});
    SavePlayerCustomizationData();
}

// Shows an item without wearing it: no worn flag changes here, which is what allows a preview to
// be undone.
void CustomizationSystem::SelectItem(const ACustomizationItemData* item) {
    ACustomizationItemData* runtime = Runtime(item);
    if (!runtime) return Log::Error("Cannot select a null item.");
    Log::Info("[CustomizationManager] Selecting item: {}", runtime->DisplayName);
    const auto* piece = dynamic_cast<const AOutfitPieceData*>(runtime);
    if (piece && !piece->IsUnlocked && piece->ParentOutfit()) {
        // Selecting a locked piece shows the whole outfit, so each slot the outfit fills has to be
        // free. With a hat and boots as pieces, both the hat and the boots shown now are dropped,
        // whichever piece was picked.
        for (const Ref<AOutfitPieceData>& other : piece->ParentOutfit()->LinkedItems())
            ClearAllSelectedItems(other->GetCustomizationType());
    } else {
        const ECustomizationType type = runtime->GetCustomizationType();
        ClearAllSelectedItems(type);
        // Brings back worn clothes that an outfit's preview had hidden in other slots. This slot
        // is left out, or its worn item would show together with the new one. Room items hide no
        // clothes and need none of this.
        if (!CustomizationTypeExtensions::IsFurniture(type)) SelectAllWornItemsExcept(type);
    }
    PetCareEvents::OnCustomizationSelected();
    runtime->Select();
    // The file holds no selection, so what matters here are the signals that the save sends to
    // redraw the screens.
    SavePlayerCustomizationData();
}

void CustomizationSystem::UnWearItem(const ACustomizationItemData* item) {
    ACustomizationItemData* runtime = Runtime(item);
    if (!runtime) return Log::Error("Cannot unwear a null item.");
    // Clears both the worn and the selected flag; the item stays owned.
    runtime->Unwear();
    Track::Automatic(EventIds::QM00099);
    SavePlayerCustomizationData();
}

void CustomizationSystem::OnCustomizationTabChanged() {
    Log::Info("OnCustomizationTabChanged called. Updating worn items.");
    // Makes the selection equal to what is worn, which ends any preview left from the previous
    // tab.
    for (const std::unique_ptr<ACustomizationItemData>& item : _items) item->IsWorn ? item->Select() : item->Deselect();
    SavePlayerCustomizationData();
}

void CustomizationSystem::UnequipCurrentCustomization() {
    // Has to run before the flags are cleared: the file is the only record of what was worn, and
    // ReequipCurrentCustomization reads it back. A save made between the two calls would store the
    // clothes as taken off.
    SavePlayerCustomizationData();
    for (const std::unique_ptr<ACustomizationItemData>& item : _items)
        if (item->IsWorn && IsClothingThatBrushingRemoves(item->GetCustomizationType()))
            item->IsSelected = item->IsWorn = false;
    // Sent directly and not through SavePlayerCustomizationData, which would write the cleared
    // flags over the record just made.
    SignalBus<CustomizationCreateSignal>::Dispatch({.CustomizationItems = GetAllItems()});
}

void CustomizationSystem::ReequipCurrentCustomization() {
    LoadPlayerCustomizationData();
    SignalBus<CustomizationCreateSignal>::Dispatch({.CustomizationItems = GetAllItems()});
}

void CustomizationSystem::UnWearAllItems(ECustomizationType type) {
    // Unwear also clears the selection, so callers that want the new item shown select it
    // afterwards or select the worn items again.
    for (const std::unique_ptr<ACustomizationItemData>& item : _items)
        if (item->IsWorn && item->GetCustomizationType() == type) item->Unwear();
}

void CustomizationSystem::ClearAllSelectedItems(ECustomizationType type) {
    for (const std::unique_ptr<ACustomizationItemData>& item : _items)
        if (item->GetCustomizationType() == type && item->IsSelected) item->Deselect();
}

void CustomizationSystem::ClearAllSelectedItems() {
    for (const std::unique_ptr<ACustomizationItemData>& item : _items)
        if (item->IsSelected) item->Deselect();
}

void CustomizationSystem::SelectAllWornItems() {
    for (const std::unique_ptr<ACustomizationItemData>& item : _items)
        if (item->IsWorn) item->Select();
}

void CustomizationSystem::SelectAllWornItemsExcept(ECustomizationType type) {
    for (const std::unique_ptr<ACustomizationItemData>& item : _items)
        if (item->IsWorn && item->GetCustomizationType() != type) item->Select();
}

void CustomizationSystem::SavePlayerCustomizationData() {
    CustomizationDataBaseSaveData data;
    // Each item is written, locked ones too, so the file is a full picture and not a list of
    // changes. The values are given by position: id, unlocked, worn.
    for (const std::unique_ptr<ACustomizationItemData>& item : _items)
        data.saveData.push_back({item->GetId(), item->IsUnlocked, item->IsWorn});
    Saver<CustomizationDataBaseSaveData>::Save(data);
    SignalBus<Core::UpdateCustomizationUI>::Dispatch();
    SignalBus<CustomizationCreateSignal>::Dispatch({.CustomizationItems = GetAllItems()});
}

void CustomizationSystem::LoadPlayerCustomizationData() {
    const std::optional<CustomizationDataBaseSaveData> data = Saver<CustomizationDataBaseSaveData>::Load();
    if (!data) return;
    for (const std::unique_ptr<ACustomizationItemData>& item : _items) {
        const auto entry = std::ranges::find(data->saveData, item->GetId(), &CustomizationItemSaveData::id);
        // An item the file does not know, such as one newly added to the content, keeps its
        // current state. Entries whose id matches no item are passed over.
        if (entry == data->saveData.end()) continue;
        item->IsUnlocked = entry->isUnlocked;
        item->IsWorn = entry->isWorn;
        // Both flags are needed: an entry marked as worn but not unlocked is not shown.
        item->IsSelected = entry->isUnlocked && entry->isWorn;
    }
}

// Goes from item to row to category: with the default table, item 1798159291 has a row in B, B
// costs 200, and the item's price becomes 200.
void CustomizationSystem::SetItemPrices() {
    _customizationRemoteConfigProvider.emplace();
    // One read of the record for the whole pass: each read parses and logs all of it.
    const CustomizationConfigData config = _customizationRemoteConfigProvider->TargetGroupInfo();
    const std::vector<CustomizationItemsPriceCategory>& categories = config.PriceCategories;
    for (const std::unique_ptr<ACustomizationItemData>& item : _items) {
        const auto row = std::ranges::find(config.Items, item->GetId(), &CustomizationItemConfigData::ItemId);
        if (row == config.Items.end()) {
            // Only an item sold for coins has a price to tune: a free gift, an outfit and its pieces need no row.
            if (item->GetCoinPrice() <= 0) continue;
            Log::Warning("[CustomizationSystem] No remote config found for item ID {}. Skipping price update.",
                         item->GetId());
            continue;
        }
        // An unknown category, or a row for an item that has no coin price, keeps the price and lets the rest go on.
        const auto category =
            std::ranges::find(categories, row->PriceCategory, &CustomizationItemsPriceCategory::PriceCategory);
        if (category == categories.end()) {
            Log::Warning("[CustomizationSystem] No price category {} for item ID {}. Keeping its price.",
                         row->PriceCategory, item->GetId());
            continue;
        }
        // Some types ignore SetCoinPrice, while OutfitParentSubscriptionItemData and
        // OutfitParentCustomizationPremiumItemData throw. The handler sits inside the loop so that
        // one of these does not end the pass.
        try {
            item->SetCoinPrice(category->Price);
        } catch (const std::logic_error& error) {
            Log::Warning("[CustomizationSystem] Item ID {} keeps its price: {}", item->GetId(), error.what());
        }
    }
}

void CustomizationSystem::HandleLevelLoaded(int) {
    // Removes itself on the first call, so prices are set once per run; until then items keep the
    // price from their content.
    Core::LevelEvents::OnNormalLevelSceneLoaded.Unsubscribe(this, &CustomizationSystem::HandleLevelLoaded);
    SetItemPrices();
}

void CustomizationSystem::HandleKittyNameSet(const std::string& name) {
    Log::Info("[customizationManager] Kitty name set to: {}", name);
    // Naming the kitten again gives nothing more: the reward is unlocked by then and
    // UnlockItemFree returns with a warning.
    UnlockItemFree(GetItemData(NamingRewardItemId).Get());
}

void CustomizationSystem::OnCustomizationPanelClose() {
    // Clearing comes first to drop previews of items that are not worn, such as a locked hat being
    // tried on; the next call then shows the worn hat again.
    ClearAllSelectedItems();
    SelectAllWornItems();
    SavePlayerCustomizationData();
}

}
