/*
 * Dresses the preview cat on request and switches its camera on and off. Show events bring
 * definition ids, which are resolved and handed to the skin and trail loaders. When the skin's
 * model arrives, the loader's event starts the scaling. A hide event or the cat's first move in a
 * level empties both loaders.
 */
#include "game/Systems/CosmeticsSystem/UIPlayerCosmeticController.h"

#include "game/Core/Events/LevelEvents.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(UIPlayerCosmeticController, Component);

namespace {

// An id that resolves to nothing empties the slot, so the previous cosmetic does not linger.
void HandleCosmeticLoad(Velmor::Core::DefinitionId id, CosmeticLoader& loader) {
    if (const CosmeticRef cosmetic = Velmor::Core::DefinitionResolver::Resolve<CosmeticDefinition>(id))
        loader.LoadCosmetic(*cosmetic);
    else
        loader.UnloadCosmetic();
}

}

void UIPlayerCosmeticController::Describe(TypeBuilder<UIPlayerCosmeticController>& type) {
    type.Field("skinLoader", &UIPlayerCosmeticController::skinLoader)
        .Field("trailLoader", &UIPlayerCosmeticController::trailLoader)
        .Field("showStartScale", &UIPlayerCosmeticController::showStartScale)
        .Field("container", &UIPlayerCosmeticController::container)
        .Field("previewCam", &UIPlayerCosmeticController::previewCam);
}

void UIPlayerCosmeticController::ShowPreview(UICosmeticShowArgs args) {
    // Stored before the loads begin, because HandleSkinLoaded reads it once the skin is there.
    _scaleDuration = args.FadeTime;
    previewCam->SetEnabled(true);
    HandleCosmeticLoad(args.Skin, *skinLoader);
    HandleCosmeticLoad(args.Trail, *trailLoader);
}

void UIPlayerCosmeticController::HidePreview() {
    previewCam->SetEnabled(false);
    trailLoader->UnloadCosmetic();
    skinLoader->UnloadCosmetic();
}

void UIPlayerCosmeticController::OnCreate() {
    UIPreviewPlayerEvents::OnShowPreview.Subscribe(this, &UIPlayerCosmeticController::ShowPreview);
    UIPreviewPlayerEvents::OnHidePreview.Subscribe(this, &UIPlayerCosmeticController::HidePreview);
    LevelEvents::OnCatMadeTheFirstMove.Subscribe(this, &UIPlayerCosmeticController::HidePreview);
    skinLoader->OnAssetLoaded.Subscribe(this, &UIPlayerCosmeticController::HandleSkinLoaded);
}

void UIPlayerCosmeticController::HandleSkinLoaded() {
    // A tween still running for the previous skin would go on changing the scale set below. With a
    // fade time of 0 the cat is at full size at once, otherwise it grows from the start scale to
    // 1.
    _growing.Kill();
    container->SetLocalScale(_scaleDuration > 0 ? showStartScale : Vec3(1));
    if (_scaleDuration > 0) _growing = Tween::ScaleTo(*container, 1, _scaleDuration);
}

}
