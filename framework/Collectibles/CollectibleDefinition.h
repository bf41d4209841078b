/*
 * Ties the settings of a collectible to the object that lies in a level. The definition answers
 * from two places: its own fields say what is given and which template to copy, and the remote
 * data says whether, how much and in which levels. The collectible system uses these answers to
 * fill a level, and each spawned object then carries its amount itself.
 */
#pragma once

#include "engine/Scene/Component.h"
#include "framework/Collectibles/CollectibleEvents.h"
#include "framework/Core/Definitions/DefinitionRef.h"
#include "framework/RemoteDefinitions/ARemoteDefinition.h"

namespace Velmor::Collectibles {

/// A pick-up in a level.
class ACollectibleObject : public Engine::Component {
public:
    // The amount is 0 until `SetCollectibleAmount` is called.
    const Collectibles::CollectibleAmount& CollectibleAmount() const { return _collectibleAmount; }
    void SetCollectibleAmount(Collectibles::CollectibleAmount value) { _collectibleAmount = value; }
    virtual void CollectCollectible() = 0;

private:
    Collectibles::CollectibleAmount _collectibleAmount;
};

struct CollectibleData final : RemoteConfig::AConfigData {
    static void Describe(Engine::TypeBuilder<CollectibleData>& type);

    bool isCollectibleEnabled = true;
    int collectAmount = 0;
    // Levels before this index never get the collectible, and the period below is counted from it.
    int firstCollectibleLevelIndex = 0;
    // With a first level of 3 and a value of 5, it lies in levels 3, 8, 13 and so on.
    int levelsUntilNextCollectible = 0; ///< 0 for only the first.
};

/// What a pick-up gives, what it looks like, and in which levels it lies.
class CollectibleDefinition final : public RemoteDefinitions::ARemoteDefinition<CollectibleData> {
public:
    static void Describe(Engine::TypeBuilder<CollectibleDefinition>& type);

    Core::DefinitionId Collectible() const { return collectibleObject; }
    const ACollectibleObject& CollectibleTemplate() const { return *collectibleTemplate; }
    // The id is that of the thing given, which is also the key into the save data. Spawn point
    // restrictions compare the definition's own id instead.
    Collectibles::CollectibleAmount CollectibleAmount() const { return {Collectible(), Data().collectAmount}; }
    bool CollectibleCondition() const { return Data().isCollectibleEnabled; }
    int FirstCollectibleLevelIndex() const { return Data().firstCollectibleLevelIndex; }
    int LevelsUntilNextCollectible() const { return Data().levelsUntilNextCollectible; }

private:
    // Looked up on each call and not kept, so the remote value has to be there whenever one of the
    // getters above is used.
    const CollectibleData& Data() const { return *RemoteData().Value(); }

    Core::DefinitionRef<ADefinition> collectibleObject;
    Engine::Ref<ACollectibleObject> collectibleTemplate;
};

/// Gives its amount to a pick-up that was placed by hand.
class CollectibleObjectInitializer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CollectibleObjectInitializer>& type);

private:
    void OnCreate() override;

    Core::DefinitionRef<CollectibleDefinition> collectible;
    int amount = 0;
};

}
