/*
 * Queues the collectibles that are due whenever a level has loaded, and deals them out to the
 * registered spawn points. Points should therefore be registered before that event arrives. A
 * collectible that finds no point stays queued for a later level, unless the config clears the
 * queue.
 */
#include "framework/Collectibles/CollectibleSystem.h"

#include "framework/Core/Providers/LevelIndexProvider.h"
#include "framework/LevelManagement/ILevelManager.h"

namespace Velmor::Collectibles {

using namespace Engine;
using LevelManagement::LevelManagerEvents;

ENGINE_TYPE(CollectibleConfig, Systems::ASystemConfig);
SYSTEM_CREATOR(CollectibleSystemCreator, CollectibleSystem, CollectibleConfig);

namespace {

bool ShouldAddCollectible(const CollectibleDefinition& collectible, int levelIndex) {
    if (!collectible.CollectibleCondition()) return false;

    const Ref<Core::ISaveGameProvider> save = Core::SaveGameProvider::Instance().ProvidedValue();
    const CollectibleSaveData* collected = save ? save->GetSaveData<CollectibleSaveData>() : nullptr;
    // A highest collected level of 7 rules out levels up to 7, so replaying them gives nothing
    // again. Without save data nothing is ruled out.
    if (collected && collected->GetMaxCollectedLevel(collectible.Collectible()) >= levelIndex) return false;

    // Widened to 64 bits so that the subtraction cannot overflow. With a first level of 2 and a
    // period of 4, level 10 gives 8 % 4 = 0 and is due, while level 9 gives 3 and is not. The
    // period is tested before the remainder, since dividing by 0 is undefined.
    const int64_t distance = int64_t{levelIndex} - collectible.FirstCollectibleLevelIndex();
    const int period = collectible.LevelsUntilNextCollectible();
    return distance == 0 || (distance > 0 && period != 0 && distance % period == 0);
}

}

void CollectibleConfig::Describe(TypeBuilder<CollectibleConfig>& type) {
    type.Field("clearQueueOnLevelLoad", &CollectibleConfig::clearQueueOnLevelLoad);
}

int CollectibleSaveData::GetMaxCollectedLevel(Core::DefinitionId id) const {
    const auto found = std::ranges::find(collectibles, id.id, &CollectedCollectible::id);
    // -1 lies below level 0, so a collectible that was never collected is held back nowhere.
    return found == collectibles.end() ? -1 : found->maxCollectedLevel;
}

CollectibleSystem::CollectibleSystem(const CollectibleConfig& config)
    : _clearQueueOnLevelLoad(config.clearQueueOnLevelLoad),
      _allCollectibles(Core::DefinitionResolver::All<CollectibleDefinition>()) {
    LevelManagerEvents::OnCurrentSceneLoaded.Subscribe(this, &CollectibleSystem::HandleLevelLoaded);
}

void CollectibleSystem::RegisterCollectibleSpawn(Ref<CollectibleSpawnPoint> spawn) {
    // A point listed twice would get two turns in one deal, and so two pick-ups.
    if (std::ranges::find(_collectibleSpawns, spawn) == _collectibleSpawns.end()) _collectibleSpawns.push_back(spawn);
}

void CollectibleSystem::Dispose() {
    LevelManagerEvents::OnCurrentSceneLoaded.Unsubscribe(this);
}

void CollectibleSystem::HandleLevelLoaded() {
    const int levelIndex = Core::LevelIndexProvider::Instance().ProvidedValue()->SelectedLevelIndex();
    if (_clearQueueOnLevelLoad) _collectibleList.clear();
    for (const Ref<CollectibleDefinition>& collectible : _allCollectibles)
        if (ShouldAddCollectible(*collectible, levelIndex)) _collectibleList.push_back(collectible);
    SpawnCollectibles();
}

void CollectibleSystem::SpawnCollectibles() {
    // Walks a copy, so points that register or deregister during a spawn do not disturb the loop.
    // A point destroyed meanwhile is empty and skipped.
    for (const Ref<CollectibleSpawnPoint>& spawn : std::vector(_collectibleSpawns)) {
        if (!spawn) continue;
        const Core::DefinitionId only = spawn->RestrictionId();
        // Takes the first queued collectible that fits, so the order of the points matters: with A
        // and B queued, an unrestricted point takes A, and a later point restricted to A gets
        // nothing.
        const auto next = std::ranges::find_if(
            _collectibleList, [&](const auto& queued) { return !only.IsValid() || queued->Id() == only; });
        if (next == _collectibleList.end()) continue;

        // Copied out first, because the erase invalidates `next`.
        const Ref<CollectibleDefinition> collectible = *next;
        _collectibleList.erase(next);
        spawn->SpawnCollectible(collectible->CollectibleTemplate(), collectible->CollectibleAmount());
    }
}

}
