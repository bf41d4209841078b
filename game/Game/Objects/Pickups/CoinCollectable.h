#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Game {

/// The coins of the current level that the player has picked up since the level was last won, kept in the save with
/// what they paid.
class CoinCollectableSaveManager {
public:
    /// The stored setting that held them before the save did; still read, until the next win clears it.
    static constexpr std::string_view CollectedCoinSaveKey = "CollectedCoinCollectablesSave";

    struct CollectedCoinsSaveData {
        static void Describe(Engine::TypeBuilder<CollectedCoinsSaveData>& type);

        std::vector<std::string> CollectedCoinInstanceIDs;
    };

    static std::vector<std::string> LoadCollectedItems();
    static bool HasCollected(const std::string& id);
    static void SaveCollectedItem(const std::string& id);
    static void ClearSave();
};

/// A gold coin in a level. It pays once; a coin picked up before a loss stays away on the retry, until the level is
/// won.
class CoinCollectable final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CoinCollectable>& type);

    /// Where it stands in the world, which is the same in every attempt at its level.
    static std::string PersistentIdAt(Engine::Vec3 position);
    const std::string& PersistentId() const { return _persistentID; }

private:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    std::string _persistentID;
};

}
