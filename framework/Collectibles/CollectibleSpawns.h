#pragma once

#include "framework/Collectibles/CollectibleDefinition.h"

namespace Velmor::Collectibles {

/// A place in a level for one pick-up.
class CollectibleSpawnPoint final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CollectibleSpawnPoint>& type);

    /// The only collectible that it takes; 0 for any.
    Core::DefinitionId RestrictionId() const { return collectibleRestriction; }
    void SetRestriction(Core::DefinitionId id) { collectibleRestriction = id; }
    void SpawnCollectible(const ACollectibleObject& original, CollectibleAmount amount);

private:
    void OnDestroy() override;

    Engine::Ref<Engine::Entity> collectibleContainer;
    Core::DefinitionRef<CollectibleDefinition> collectibleRestriction;
    Engine::Ref<ACollectibleObject> _instance;
};

class CollectibleSystem;

/// Offers the active spawn points at and below its entity to the collectible system, for as long as it lives.
class CollectibleParent final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CollectibleParent>& type);

    void RegisterSpawns();

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool registerOnAwake = true;
    Engine::Ref<CollectibleSystem> _system;
    std::vector<Engine::Ref<CollectibleSpawnPoint>> _collectibleSpawns;
};

}
