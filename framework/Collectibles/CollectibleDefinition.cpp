/*
 * Describes the collectible types to the type system, and sets the amount of a hand-placed pick-up
 * when it is created. Timing and amount are fields of the data type; the thing given and the
 * template are fields of the definition.
 */
#include "framework/Collectibles/CollectibleDefinition.h"

namespace Velmor::Collectibles {

using namespace Engine;

ENGINE_TYPE(ACollectibleObject, Component);
ENGINE_TYPE(CollectibleData, RemoteConfig::AConfigData);
ENGINE_TYPE(CollectibleDefinition, RemoteDefinitions::ARemoteDefinition<CollectibleData>);
ENGINE_TYPE(CollectibleObjectInitializer, Component);

void CollectibleData::Describe(TypeBuilder<CollectibleData>& type) {
    // The default matches the member's initial value; the number fields name none and start at 0.
    type.Field("isCollectibleEnabled", &CollectibleData::isCollectibleEnabled).Default(true);
    type.Field("collectAmount", &CollectibleData::collectAmount)
        .Field("firstCollectibleLevelIndex", &CollectibleData::firstCollectibleLevelIndex)
        .Field("levelsUntilNextCollectible", &CollectibleData::levelsUntilNextCollectible);
}

void CollectibleDefinition::Describe(TypeBuilder<CollectibleDefinition>& type) {
    type.Field("collectibleObject", &CollectibleDefinition::collectibleObject)
        .Field("collectibleTemplate", &CollectibleDefinition::collectibleTemplate);
}

void CollectibleObjectInitializer::Describe(TypeBuilder<CollectibleObjectInitializer>& type) {
    type.Field("collectible", &CollectibleObjectInitializer::collectible)
        .Field("amount", &CollectibleObjectInitializer::amount);
}

void CollectibleObjectInitializer::OnCreate() {
    // Needs a pick-up component on the same entity. The amount is this component's own field, not
    // the definition's `collectAmount`.
    GetEntity().GetComponent<ACollectibleObject>()->SetCollectibleAmount({collectible.Id(), amount});
}

}
