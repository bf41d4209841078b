#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Content/Catalogue/Catalogue.h"
#include "framework/Core/Data/InstanceOptions.h"
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"

namespace Ostrand::Core {

/// Marks the root of a cosmetic's template.
class CosmeticObject final : public Engine::Component {};

/// A slot that shows one cosmetic. It is empty while the next one loads.
class CosmeticLoader final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CosmeticLoader>& type);

    Engine::Event<Engine::Entity&> OnAssetLoaded;
    Engine::Event<> OnAssetUnloaded;

    /// Loads the default cosmetic, if it has one.
    void Initialize();
    /// Does nothing for the one that it was last asked for, even if that failed.
    void LoadCosmetic(const CosmeticDefinition& cosmetic);
    void UnloadCosmetic();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override { UnloadCosmetic(); }
    void HandleLoaded();

    CosmeticRef defaultCosmetic;
    Engine::Ref<Engine::Entity> container; ///< By default its own entity.
    std::string instanceName;
    std::string layerName; ///< By default that of its own entity.
    Velmor::Core::EInitializationMode selfInitialize = Velmor::Core::EInitializationMode::OnCreate;
    Velmor::Core::EInstanceChildOrder childOrder = Velmor::Core::EInstanceChildOrder::Normal;
    Engine::Ref<const CosmeticDefinition> _loadedCosmetic;
    Engine::OperationOf<Engine::Entity> _load;
};

/// Starts the animator on its entity afresh for each model that a loader brings.
class CosmeticAnimatorTrigger final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CosmeticAnimatorTrigger>& type);

private:
    void OnCreate() override { cosmeticLoader->OnAssetLoaded.Subscribe(this, &CosmeticAnimatorTrigger::Restart); }
    void Restart();

    Engine::Ref<CosmeticLoader> cosmeticLoader;
    Engine::Ref<Engine::Animator> animator;
    std::string customAnimationTrigger;
};

}
