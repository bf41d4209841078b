#pragma once

#include "framework/Collectibles/CollectibleSpawns.h"
#include "framework/Core/Providers/SaveGameProvider.h"
#include "framework/Systems/ASystemCreator.h"

namespace Velmor::Collectibles {

struct CollectibleConfig final : Systems::ASystemConfig {
    static void Describe(Engine::TypeBuilder<CollectibleConfig>& type);

    bool clearQueueOnLevelLoad = false; ///< Otherwise what found no place waits for the next level.
};

/// For a game whose save remembers what was collected.
struct CollectibleSaveData : Core::ISaveData {
    struct CollectedCollectible {
        int id = 0;
        int maxCollectedLevel = 0;
    };

    /// -1 for what was never collected.
    int GetMaxCollectedLevel(Core::DefinitionId id) const;

    std::vector<CollectedCollectible> collectibles;
};

/// When a level has loaded, queues the collectibles that are due and fills the level's spawn points from the queue.
class CollectibleSystem final : public Engine::Object, public Systems::ISystem {
public:
    explicit CollectibleSystem(const CollectibleConfig& config);

    void RegisterCollectibleSpawn(Engine::Ref<CollectibleSpawnPoint> spawn);
    void DeregisterCollectibleSpawn(Engine::Ref<CollectibleSpawnPoint> spawn) { std::erase(_collectibleSpawns, spawn); }
    void Dispose() override;

private:
    void HandleLevelLoaded();
    void SpawnCollectibles();

    bool _clearQueueOnLevelLoad;
    std::vector<Engine::Ref<CollectibleDefinition>> _allCollectibles;
    std::vector<Engine::Ref<CollectibleDefinition>> _collectibleList; ///< The queue.
    std::vector<Engine::Ref<CollectibleSpawnPoint>> _collectibleSpawns;
};

}
