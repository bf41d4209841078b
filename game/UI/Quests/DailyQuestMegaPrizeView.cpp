/*
 * Draws the chest's progress and claims the prize once it is full. RefreshView stores the prize
 * and is the only way into ClaimRewards, which uses the stored one. The claim then hands the skin
 * and the chest's visuals to the reward panel.
 */
#include "game/UI/Quests/DailyQuestMegaPrizeView.h"

#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/CosmeticsSystem/SkinProgressionSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/UI/RewardPanel/RewardPanel.h"

namespace Ostrand::UI {

using namespace Engine;
using Quests::EQuestMegaPriceState;

ENGINE_TYPE(DailyQuestMegaPrizeView, Component);

void DailyQuestMegaPrizeView::Describe(TypeBuilder<DailyQuestMegaPrizeView>& type) {
    type.Field("progressSlider", &DailyQuestMegaPrizeView::progressSlider)
        .Field("progressText", &DailyQuestMegaPrizeView::progressText)
        .Field("openChestImage", &DailyQuestMegaPrizeView::openChestImage)
        .Field("closeChestImage", &DailyQuestMegaPrizeView::closeChestImage)
        .Field("chestVisuals", &DailyQuestMegaPrizeView::chestVisuals);
}

void DailyQuestMegaPrizeView::RefreshView(Ref<Quests::AMegaPrize> prize) {
    _megaPrize = prize;
    // A null prize leaves the widgets at their last values.
    if (!prize) return;
    const int max = Quests::AMegaPrize::QuestConfig().MegaRewardMaxProgress();
    const int progress = prize->CurrentProgress();
    // Only the display is capped: 12 of 10 reads "10 / 10" and fills the slider to 1.
    const int shown = std::min(progress, max);
    progressText->SetText(fmt::format("{} / {}", shown, max));
    progressSlider->SetValueWithoutNotify(static_cast<float>(shown) / static_cast<float>(max));
    openChestImage->SetActive(progress >= max);
    closeChestImage->SetActive(progress < max);

    // The saved state keeps a refresh from claiming a full prize twice.
    if (progress >= max &&
        Core::SaveGameSystem::Read().dailyQuestMegaPriceProgress.currentState != EQuestMegaPriceState::Claimed)
        ClaimRewards();
}

// The prize is replaced inside the claim, and the refresh that this sends shows the new, empty one.
void DailyQuestMegaPrizeView::ClaimRewards() {
    Velmor::Tracking::Track::Automatic(Tracking::EventIds::QM00142);
    const Ref<Core::SkinProgressionSystem> progression = Core::SkinProgressionSystem::Instance();
    // Without a progression system the index is -1, and the panel gets a null skin.
    const int index = progression ? progression->GetNextUnlockIndex() : -1;
    const Core::SkinRef skin =
        index >= 0 ? Velmor::Systems::SystemProvider::Get<Core::CosmeticsSystem>()->GetSkinWithIndex(index) : nullptr;
    // RefreshView can run again inside this call and replace _megaPrize, so nothing below reads
    // it.
    _megaPrize->ClaimMegaPrize();
    if (const Ref<RewardPanel> panel = RewardPanel::Instance())
        panel->Show(false).InitMysteryBoxReward(skin, chestVisuals);
}

}
