/*
 * Links a level's spawn points to the collectible system. A parent gathers the points and
 * registers them, the system later calls back those that it has a pick-up for, and each point
 * destroys its pick-up when it goes itself.
 */
#include "framework/Collectibles/CollectibleSpawns.h"

#include "framework/Collectibles/CollectibleSystem.h"
#include "framework/Systems/SystemProvider.h"

namespace Velmor::Collectibles {

using namespace Engine;

ENGINE_TYPE(CollectibleSpawnPoint, Component);
ENGINE_TYPE(CollectibleParent, Component);

void CollectibleSpawnPoint::Describe(TypeBuilder<CollectibleSpawnPoint>& type) {
    type.Field("collectibleContainer", &CollectibleSpawnPoint::collectibleContainer)
        .Field("collectibleRestriction", &CollectibleSpawnPoint::collectibleRestriction);
}

void CollectibleSpawnPoint::SpawnCollectible(const ACollectibleObject& original, CollectibleAmount amount) {
    _instance = &Instantiate(original, collectibleContainer);
    _instance->SetCollectibleAmount(amount);
}

void CollectibleSpawnPoint::OnDestroy() {
    // The container may outlive this point, so the pick-up is destroyed explicitly, unless it has
    // gone already.
    if (_instance) _instance->GetEntity().Destroy();
}

void CollectibleParent::Describe(TypeBuilder<CollectibleParent>& type) {
    type.Field("registerOnAwake", &CollectibleParent::registerOnAwake);
}

void CollectibleParent::RegisterSpawns() {
    // Kept so that `OnDestroy` deregisters the same points. Points added later are left out until
    // this runs again.
    _collectibleSpawns = GetEntity().GetComponentsBelow<CollectibleSpawnPoint>();
    _system = Systems::SystemProvider::Get<CollectibleSystem>();
    if (!_system) return;
    for (const Ref<CollectibleSpawnPoint>& spawn : _collectibleSpawns) _system->RegisterCollectibleSpawn(spawn);
}

void CollectibleParent::OnCreate() {
    if (registerOnAwake) RegisterSpawns();
}

void CollectibleParent::OnDestroy() {
    // Empty if registration never ran or found no system; then there is nothing to take back.
    if (!_system) return;
    for (const Ref<CollectibleSpawnPoint>& spawn : _collectibleSpawns) _system->DeregisterCollectibleSpawn(spawn);
}

}
