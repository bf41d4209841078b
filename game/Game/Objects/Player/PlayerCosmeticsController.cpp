/*
 * Keeps the cat's selected skin and trail apart from the previewed ones and hands the winner to
 * the loader of its kind. Initialize and later selection events both go through
 * HandleCosmeticEquip, which stores the selection and then loads whatever Skin or Trail resolves
 * to. A second, independent component switches its own entity on and off on a challenge level
 * event.
 */
#include "game/Game/Objects/Player/PlayerCosmeticsController.h"

#include "framework/Systems/SystemProvider.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"
#include "game/Systems/CosmeticsSystem/CosmeticLoader.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(PlayerCosmeticsController, Component);
ENGINE_TYPE(PlayerVisibilityController, Component);

void PlayerCosmeticsController::Describe(TypeBuilder<PlayerCosmeticsController>& type) {
    type.Field("skinLoader", &PlayerCosmeticsController::skinLoader)
        .Field("trailLoader", &PlayerCosmeticsController::trailLoader);
}

void PlayerCosmeticsController::OnCreate() {
    Core::CosmeticEvents::OnSelectionChanged.Subscribe(this, &PlayerCosmeticsController::HandleCosmeticEquip);
    Core::UIPreviewPlayerEvents::OnShowPreview.Subscribe(this, &PlayerCosmeticsController::HandlePreviewShow);
}

void PlayerCosmeticsController::Initialize(Core::SkinRef equippedSkin, Core::TrailRef equippedTrail,
                                           Core::SkinRef previewSkin, Core::TrailRef previewTrail) {
    // The previews must be set first, because the equip calls below load through Skin and Trail,
    // which read them.
    _previewSkin = previewSkin;
    _previewTrail = previewTrail;
    HandleCosmeticEquip(equippedSkin);
    HandleCosmeticEquip(equippedTrail);
}

void PlayerCosmeticsController::HandleCosmeticEquip(Core::CosmeticRef cosmetic) {
    if (const Core::SkinRef skin = cosmetic.As<Core::SkinDefinition>()) {
        _equippedSkin = skin;
        // Loads the resolved skin, not the argument: while a preview is set, a new selection is
        // only remembered and the preview is loaded again.
        LoadCosmetic(Skin());
    } else if (const Core::TrailRef trail = cosmetic.As<Core::TrailDefinition>()) {
        _equippedTrail = trail;
        LoadCosmetic(Trail());
    }
}

void PlayerCosmeticsController::HandlePreviewShow(Core::UICosmeticShowArgs /*args*/) {
    if (const Ref<Core::CosmeticsSystem> cosmetics = Velmor::Systems::SystemProvider::Get<Core::CosmeticsSystem>())
        LoadCosmetic(cosmetics->PickedUpTrail);
}

void PlayerCosmeticsController::LoadCosmetic(Core::CosmeticRef cosmetic) {
    if (!cosmetic) return;
    // Anything that is not a skin goes to the trail loader.
    const Ref<Core::CosmeticLoader> loader = cosmetic.As<Core::SkinDefinition>() ? skinLoader : trailLoader;
    if (loader) loader->LoadCosmetic(*cosmetic);
}

void PlayerVisibilityController::Describe(TypeBuilder<PlayerVisibilityController>& /*type*/) {}

void PlayerVisibilityController::OnCreate() {
    // Subscribed at creation rather than while enabled, since the handler disables this very
    // entity and must still hear the call that shows it again.
    ChallengeLevels::ChallengeLevelPlayerEvents::OnPlayerVisibilityChange.Subscribe(
        this, &PlayerVisibilityController::HandlePlayerVisible);
}

void PlayerVisibilityController::HandlePlayerVisible(bool isVisible) {
    GetEntity().SetActive(isVisible);
}

}
