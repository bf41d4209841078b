#include "game/Game/Objects/Pickups/CoinCollectable.h"

#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Physics/Collider.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Systems/EconomySystem/EconomyRemoteConfig.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrency.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"

#include <sstream>

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(CoinCollectable, Component);

void CoinCollectableSaveManager::CollectedCoinsSaveData::Describe(TypeBuilder<CollectedCoinsSaveData>& type) {
    type.Field("CollectedCoinInstanceIDs", &CollectedCoinsSaveData::CollectedCoinInstanceIDs);
}

std::vector<std::string> CoinCollectableSaveManager::LoadCollectedItems() {
    const std::optional<Json> stored = StoredSettings::Find(CollectedCoinSaveKey);
    if (!stored || !stored->IsString()) return {};
    try {
        return FromJson<CollectedCoinsSaveData>(stored->AsString()).CollectedCoinInstanceIDs;
    } catch (const DataError& error) {
        Log::Error("The collected coins cannot be read: {}", error.what());
        return {};
    }
}

bool CoinCollectableSaveManager::HasCollected(const std::string& id) {
    return std::ranges::count(LoadCollectedItems(), id) > 0;
}

void CoinCollectableSaveManager::SaveCollectedItem(const std::string& id) {
    CollectedCoinsSaveData data{LoadCollectedItems()};
    data.CollectedCoinInstanceIDs.push_back(id);
    StoredSettings::SetString(CollectedCoinSaveKey, ToJson(data));
    StoredSettings::Flush();
}

void CoinCollectableSaveManager::ClearSave() {
    StoredSettings::Remove(CollectedCoinSaveKey);
    StoredSettings::Flush();
}

void CoinCollectable::Describe(TypeBuilder<CoinCollectable>& /*type*/) {}

std::string CoinCollectable::PersistentIdAt(Vec3 position) {
    std::ostringstream text;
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
    const int reward = Economy::EconomyRemoteConfig::GetEconomyRemoteConfigData().CoinCollectableReward;
    if (const Ref<Economy::InGameCurrencySystem> wallet =
            Velmor::Systems::SystemProvider::Get<Economy::InGameCurrencySystem>())
        wallet->AddCurrency(Economy::Currencies::Coins, reward, true);
    GetEntity().SetActive(false);
    CoinCollectableSaveManager::SaveCollectedItem(_persistentID);
}

}
