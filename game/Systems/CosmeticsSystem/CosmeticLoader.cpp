/*
 * Instantiates a cosmetic's main asset below a container and keeps at most one at a time.
 * LoadCosmetic releases the former one and starts an asynchronous load, and HandleLoaded then
 * names, orders and layers the instance before it calls OnAssetLoaded. UnloadCosmetic releases it
 * and calls OnAssetUnloaded. CosmeticAnimatorTrigger is a separate helper that restarts an
 * animation.
 */
#include "game/Systems/CosmeticsSystem/CosmeticLoader.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text/Text.h"

namespace Ostrand::Core {

using namespace Engine;
using Velmor::Core::EInitializationMode, Velmor::Core::EInstanceChildOrder;

ENGINE_TYPE(CosmeticObject, Component);
ENGINE_TYPE(CosmeticLoader, Component);
ENGINE_TYPE(CosmeticAnimatorTrigger, Component);

void CosmeticLoader::Describe(TypeBuilder<CosmeticLoader>& type) {
    type.Field("defaultCosmetic", &CosmeticLoader::defaultCosmetic)
        .Field("container", &CosmeticLoader::container)
        .Field("instanceName", &CosmeticLoader::instanceName)
        .Field("layerName", &CosmeticLoader::layerName)
        .Field("selfInitialize", &CosmeticLoader::selfInitialize)
        .Field("childOrder", &CosmeticLoader::childOrder);
}

void CosmeticLoader::Initialize() {
    if (defaultCosmetic) LoadCosmetic(*defaultCosmetic);
}

void CosmeticLoader::LoadCosmetic(const CosmeticDefinition& cosmetic) {
    // The cosmetic is recorded when its load starts, so asking again while it is pending starts no
    // second load.
    if (_loadedCosmetic.Get() == &cosmetic) return;
    // Checked before the unload, so a definition without an asset leaves the present cosmetic
    // standing.
    if (cosmetic.MainAsset().IsEmpty())
        return Log::Error("Cosmetic '{}' MainAsset reference missing.", cosmetic.Name());

    UnloadCosmetic();
    _loadedCosmetic = &cosmetic;
    _load = Catalogue::Instantiate(cosmetic.MainAsset().Key(), container ? container.Get() : &GetEntity());
    _load.WhenDone(this, &CosmeticLoader::HandleLoaded);
}

void CosmeticLoader::UnloadCosmetic() {
    // With nothing recorded this ends here, so OnAssetUnloaded is called once for each cosmetic
    // that was.
    if (!std::exchange(_loadedCosmetic, nullptr)) return;
    std::exchange(_load, {}).Release();
    OnAssetUnloaded();
}

void CosmeticLoader::OnCreate() {
    if (selfInitialize == EInitializationMode::OnCreate) Initialize();
}

void CosmeticLoader::OnFirstFrame() {
    if (selfInitialize == EInitializationMode::OnFirstFrame) Initialize();
}

void CosmeticLoader::HandleLoaded() {
    const Ref<Entity> instance = _load.Result();
    if (!instance) return Log::Warning("Cosmetic {} was not loaded successfully.", _load.DebugName());

    if (!Text::IsBlank(instanceName)) instance->SetName(instanceName);
    if (childOrder != EInstanceChildOrder::Normal)
        instance->SetSiblingIndex(childOrder == EInstanceChildOrder::First ? 0 : std::numeric_limits<int>::max());

    // A blank layerName takes the loader's own layer. Inactive parts are included, so that one
    // switched on later is on the right layer too.
    const Layer layer = Text::IsBlank(layerName) ? GetEntity().GetLayer() : Layer::Named(layerName);
    for (const Ref<Transform>& part : instance->GetComponentsBelow<Transform>(EInclude::Inactive))
        part->GetEntity().SetLayer(layer);
    OnAssetLoaded(*instance);
}

void CosmeticAnimatorTrigger::Describe(TypeBuilder<CosmeticAnimatorTrigger>& type) {
    type.Field("cosmeticLoader", &CosmeticAnimatorTrigger::cosmeticLoader)
        .Field("animator", &CosmeticAnimatorTrigger::animator)
        .Field("customAnimationTrigger", &CosmeticAnimatorTrigger::customAnimationTrigger);
}

void CosmeticAnimatorTrigger::Restart() {
    GetEntity().SetActive(false);
    GetEntity().SetActive(true);
    // Set only once the entity is switched on again; with no custom trigger the off and on is the
    // whole restart.
    if (!customAnimationTrigger.empty()) animator->SetTrigger(customAnimationTrigger);
}

}
