/*
 * Drives the prize box from appearing to opening. Setup picks the look and starts the appear clip,
 * and OpenMysteryBox only sets a trigger. The reward and OnBoxOpened follow later, when the clip
 * calls ShowReward.
 */
#include "game/UI/MysteryBox/MysteryBoxController.h"

#include "game/Core/Events/UIPreviewPlayerEvents.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(MysteryBoxController, Component);

void MysteryBoxController::Describe(TypeBuilder<MysteryBoxController>& type) {
    type.Field("animator", &MysteryBoxController::animator)
        .Field("boxLoader", &MysteryBoxController::boxLoader)
        .Field("boxRandomizer", &MysteryBoxController::boxRandomizer)
        .Field("mysteryBoxInfo", &MysteryBoxController::mysteryBoxInfo);
    // Clips find these methods by name, so a rename here must be made in the clips too.
    type.Method("ShowInfo", &MysteryBoxController::ShowInfo).Method("ShowReward", &MysteryBoxController::ShowReward);
}

void MysteryBoxController::Setup(CosmeticRef cosmetic, const RewardScreenVisuals& customVisuals) {
    _cosmetic = cosmetic;
    if (!cosmetic && !customVisuals.ValidCustomBox()) return ClearVisuals();

    // A custom box wins over the cosmetic's own. The randomizer is reached only with a cosmetic,
    // as the check above has turned away the case with neither.
    const RewardScreenVisuals box =
        customVisuals.ValidCustomBox() ? customVisuals : boxRandomizer->SelectVisuals(cosmetic);
    boxLoader->LoadVisuals(box.lid, box.base);
    animator->PlayFrom("MysteryBox-Appear", 0);
}

void MysteryBoxController::OpenMysteryBox() {
    HideInfo();
    animator->SetTrigger("Open");
}

void MysteryBoxController::ClearVisuals() {
    _cosmetic = nullptr;
    // Withdraws an opening still pending, which could otherwise open the next box.
    animator->ResetTrigger("Open");
    boxLoader->ClearVisuals();
    HideInfo();
}

void MysteryBoxController::SetInfoShown(bool isShown) const {
    if (mysteryBoxInfo) mysteryBoxInfo->SetActive(isShown);
}

void MysteryBoxController::ShowReward() {
    // A custom box may hold no cosmetic: then there is no preview, but listeners still hear that
    // it opened.
    if (_cosmetic) UIPreviewPlayerEvents::OnShowPreview(UICosmeticShowArgs::Fast(_cosmetic, {}));
    OnBoxOpened();
}

}
