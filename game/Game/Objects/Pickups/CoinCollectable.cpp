/*
 * Pays the player once for a coin and remembers by position which coins were taken. A coin makes
 * its id as it is created and switches itself off if the economy config disables coins or the save
 * already lists that id. A touch then pays and records under one OneSave, and a win empties the
 * list so that the coins return.
 */
#include "game/Game/Objects/Pickups/CoinCollectable.h"

#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Physics/Collider.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Systems/EconomySystem/EconomyRemoteConfig.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrency.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

#include <algorithm>
#include <sstream>

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(CoinCollectable, Component);

void CoinCollectableSaveManager::CollectedCoinsSaveData::Describe(TypeBuilder<CollectedCoinsSaveData>& type) {
    type.Field("CollectedCoinInstanceIDs", &CollectedCoinsSaveData::CollectedCoinInstanceIDs);
}

// Works on a copy of the save's list and adds the ids of the old stored setting that it lacks;
// nothing is written back. If the setting holds no string or cannot be parsed, the save's ids
// alone are returned.
std::vector<std::string> CoinCollectableSaveManager::LoadCollectedItems() {
    std::vector<std::string> ids = Core::SaveGameSystem::Data().collectedLevelCoins;
    const std::optional<Json> stored = StoredSettings::Find(CollectedCoinSaveKey);
    if (!stored || !stored->IsString()) return ids;
    try {
        for (std::string& id : FromJson<CollectedCoinsSaveData>(stored->AsString()).CollectedCoinInstanceIDs)
            if (std::ranges::count(ids, id) == 0) ids.push_back(std::move(id));
    } catch (const DataError& error) {
        Log::Error("The collected coins cannot be read: {}", error.what());
    }
    return ids;
}

bool CoinCollectableSaveManager::HasCollected(const std::string& id) {
    return std::ranges::count(LoadCollectedItems(), id) > 0;
}

void CoinCollectableSaveManager::SaveCollectedItem(const std::string& id) {
    Core::SaveGameSystem::Data().collectedLevelCoins.push_back(id);
    Core::SaveGameSystem::Save();
}

void CoinCollectableSaveManager::ClearSave() {
    StoredSettings::Remove(CollectedCoinSaveKey);
    std::vector<std::string>& ids = Core::SaveGameSystem::Data().collectedLevelCoins;
    // Each coin left active by OnCreate asks for this on a win, so it runs once per coin; after
    // the first call the list is empty and no further save is written.
    if (ids.empty()) return;
    ids.clear();
    Core::SaveGameSystem::Save();
}

void CoinCollectable::Describe(TypeBuilder<CoinCollectable>& /*type*/) {}

std::string CoinCollectable::PersistentIdAt(Vec3 position) {
    std::ostringstream text;
    // The stream's default of six significant digits applies: a coin at (1.5, 0, -3) gets
    // "1.5_0_-3", and 12.34567 is written as 12.3457. Moving a coin in its level gives it a new
    // id.
    text << position.x << '_' << position.y << '_' << position.z;
    return text.str();
}

void CoinCollectable::OnCreate() {
    _persistentID = PersistentIdAt(GetTransform().Position());
    if (!Economy::EconomyRemoteConfig::GetEconomyRemoteConfigData().isCoinCollectableEnabled ||
        CoinCollectableSaveManager::HasCollected(_persistentID)) {
        GetEntity().SetActive(false);
        return;
    }
    Core::LevelEvents::OnLevelSuccess.Subscribe(this,
                                                [](Core::ELevelType, int) { CoinCollectableSaveManager::ClearSave(); });
}

void CoinCollectable::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Cat")) return;
    GetEntity().SetActive(false);
    // What the coin pays and the note that it was picked up reach the save together, so that it pays once.
    const Core::SaveGameSystem::OneSave oneSave;
    const int reward = Economy::EconomyRemoteConfig::GetEconomyRemoteConfigData().CoinCollectableReward;
    if (const Ref<Economy::InGameCurrencySystem> wallet =
            Velmor::Systems::SystemProvider::Get<Economy::InGameCurrencySystem>())
        wallet->AddCurrency(Economy::Currencies::Coins, reward, true);
    CoinCollectableSaveManager::SaveCollectedItem(_persistentID);
}

}
