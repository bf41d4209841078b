#pragma once

#include "engine/Core/Objects/Object.h"
#include "framework/Core/Definitions/ADefinition.h"
#include "framework/Systems/ASystemCreator.h"
#include "game/Systems/CustomizationSystem/CustomizationItems.h"
#include "game/Systems/CustomizationSystem/CustomizationRemoteConfig.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Ostrand::Economy {
class EconomySystem;
}

namespace Ostrand::Customization {

/// The kitten's clothes and the pet room's furniture, in the order that the wardrobe lists them.
class CustomizationDatabase final : public Velmor::Core::ADefinition {
public:
    static void Describe(Engine::TypeBuilder<CustomizationDatabase>& type);

    std::vector<Engine::Ref<ACustomizationItemData>> Items;
};

struct CustomizationSystemConfig final : Velmor::Systems::ASystemConfig {
    static void Describe(Engine::TypeBuilder<CustomizationSystemConfig>& type);

    Engine::Ref<CustomizationDatabase> database;
};

struct CustomizationItemSaveData {
    static void Describe(Engine::TypeBuilder<CustomizationItemSaveData>& type);

    int id = 0;
    bool isUnlocked = false;
    bool isWorn = false;
};

/// The customization file's record.
struct CustomizationDataBaseSaveData {
    static void Describe(Engine::TypeBuilder<CustomizationDataBaseSaveData>& type);

    std::vector<CustomizationItemSaveData> saveData;
};

/// A record kept whole in a file of the data folder named after its type. The file is replaced, never overwritten in
/// place; one that cannot be read is logged, moved aside as ".damaged" and counts as missing.
template <class T> class Saver {
public:
    static std::filesystem::path GetPath();
    static void Save(const T& data);
    static std::optional<T> Load();
    static void Delete();
};

/// What the kitten wears and what stands in its room. Every change is written at once and announced, so that the
/// room's visuals and the wardrobe's cells follow.
class CustomizationSystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    /// The item that naming the kitten grants.
    static constexpr int NamingRewardItemId = 1723810523;
    static constexpr std::string_view FileName = "CustomizationDataBaseSaveData.json";

    explicit CustomizationSystem(const CustomizationSystemConfig& config);
    ~CustomizationSystem() override;

    const CustomizationDatabase* Database() const { return _config->database.Get(); }
    bool HasItems() const { return !_items.empty(); }

    Engine::Ref<ACustomizationItemData> GetItemData(int id) const;
    std::vector<Engine::Ref<ACustomizationItemData>> GetAllItems() const;
    std::vector<Engine::Ref<ACustomizationItemData>> GetItemsOfType(ECustomizationType type) const;
    std::vector<Engine::Ref<ACustomizationItemData>> GetItemsOfType(std::span<const ECustomizationType> types) const;
    Engine::Ref<ACustomizationItemData> GetSelectedItem(ECustomizationType type) const;
    bool IsItemUnlocked(const ACustomizationItemData* item) const;

    /// Grants without payment: rewards and naming.
    void UnlockItemFree(const ACustomizationItemData* item);
    /// Grants without payment what `record` notes in the save, such as a claimed gift. The save takes the record with
    /// a note of the item in one write before the wardrobe's file takes the item: a stop between the two gives the
    /// item at the next start. Not within a `OneSave`, which would hold the save back until after the file.
    void UnlockItemFreeWith(const ACustomizationItemData* item, const std::function<void()>& record);
    /// The wardrobe's buy request: coins, the store, or the offer that sells the item's outfit.
    void UnlockItem(const ACustomizationItemData* item);
    /// Equips an owned item; a locked one is only previewed.
    void WearItem(const ACustomizationItemData* item);
    /// Previews an item with everything else the kitten wears.
    void SelectItem(const ACustomizationItemData* item);
    void UnWearItem(const ACustomizationItemData* item);
    /// Ends previews: what is worn is shown, nothing else.
    void OnCustomizationTabChanged();

    /// Takes the hat, collar, jacket and boots off, as brushing needs, after writing what is worn.
    void UnequipCurrentCustomization();
    /// Puts back what the file says is worn.
    void ReequipCurrentCustomization();

private:
    ACustomizationItemData* Runtime(const ACustomizationItemData* item) const;
    Economy::EconomySystem* Economy();
    void BuyItem(const ACustomizationItemData& item);
    void OnItemBought(const ACustomizationItemData& item);
    /// Gives what the save says was paid for and the wardrobe's file lacks, and ends the save's notes of it.
    void SettlePaidItems();
    void RegisterStoreGrants();
    /// Unlocks and wears a paid item as its purchase does, unless it is had already; false when nothing changed.
    bool GivePaidItem(ACustomizationItemData* item);
    void SelectAllWornItems();
    void SelectAllWornItemsExcept(ECustomizationType type);
    void ClearAllSelectedItems(ECustomizationType type);
    void ClearAllSelectedItems();
    void UnWearAllItems(ECustomizationType type);
    void SavePlayerCustomizationData();
    void LoadPlayerCustomizationData();
    void SetItemPrices();
    void HandleLevelLoaded(int levelIndex);
    void HandleKittyNameSet(const std::string& name);
    void OnCustomizationPanelClose();

    Engine::Ref<const CustomizationSystemConfig> _config;
    /// The runtime items, in the database's order.
    std::vector<std::unique_ptr<ACustomizationItemData>> _items;
    Engine::Ref<Economy::EconomySystem> _economySystem;
    std::optional<CustomizationRemoteConfigProvider> _customizationRemoteConfigProvider;
};

}
