#pragma once

#include "engine/Scene/Component.h"
#include "game/Core/Events/UIPreviewPlayerEvents.h"
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"

namespace Ostrand::Core {

class CosmeticLoader;

}

namespace Ostrand::Game {

/// Which skin and trail the cat wears in a level: a preview wins over what is selected.
class PlayerCosmeticsController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerCosmeticsController>& type);

    void Initialize(Core::SkinRef equippedSkin, Core::TrailRef equippedTrail, Core::SkinRef previewSkin,
                    Core::TrailRef previewTrail);
    void HandleCosmeticEquip(Core::CosmeticRef cosmetic);
    void HandlePreviewShow(Core::UICosmeticShowArgs args);
    void LoadCosmetic(Core::CosmeticRef cosmetic);

    Core::SkinRef Skin() const { return _previewSkin ? _previewSkin : _equippedSkin; }
    Core::TrailRef Trail() const { return _previewTrail ? _previewTrail : _equippedTrail; }

private:
    void OnCreate() override;

    Engine::Ref<Core::CosmeticLoader> skinLoader;
    Engine::Ref<Core::CosmeticLoader> trailLoader;
    Core::SkinRef _equippedSkin;
    Core::TrailRef _equippedTrail;
    Core::SkinRef _previewSkin;
    Core::TrailRef _previewTrail;
};

/// Shows or hides its own entity when a challenge level asks.
class PlayerVisibilityController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerVisibilityController>& type);

    void HandlePlayerVisible(bool isVisible);

private:
    void OnCreate() override;
};

}
