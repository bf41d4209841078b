/*
 * Counts the chest's steps and pays it out. Neither counting nor claiming reads or sets the state,
 * which is left to the callers. A claim tells its listeners first and then pays one thing: a skin
 * if the progression still has one to unlock, otherwise coins.
 */
#include "game/Systems/QuestSystem/Quests/MegaPrize.h"

#include "framework/Rewards/RewardInstance.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/CosmeticsSystem/SkinProgressionSystem.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Quests {

using namespace Engine;
using Velmor::Rewards::RewardAmount;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(AMegaPriceDefinition, Velmor::Core::ADefinition);
ENGINE_TYPE(DailyQuestMegaPrizeDefinition, AMegaPriceDefinition);
ENGINE_TYPE(AMegaPrize, Object);
ENGINE_TYPE(DailyQuestMegaPrize, AMegaPrize);

void AMegaPriceDefinition::Describe(TypeBuilder<AMegaPriceDefinition>& type) {
    type.Field("rewardAmounts", &AMegaPriceDefinition::rewardAmounts);
}

std::optional<RewardAmount> AMegaPriceDefinition::CoinReward() const {
    if (rewardAmounts.empty()) return std::nullopt;
    return rewardAmounts.front();
}

void AMegaPrize::ProgressMegaPrize() {
    const int max = QuestConfig().MegaRewardMaxProgress();
    // With a maximum of 3, the step from 2 to 3 is told; the next reaches 4, is put back to 3 and
    // stays silent. The maximum is read anew each time, so a lowered one also pulls the count
    // down.
    if (++_currentProgress > max) {
        _currentProgress = max;
        return;
    }
    OnProgressUpdated();
}

void DailyQuestMegaPrize::ClaimMegaPrize() {
    // The handler replaces this prize while it is told, but keeps it until the claim is over; the new prize and what
    // this one pays reach the file together.
    const Core::SaveGameSystem::OneSave oneSave;
    OnPrizeClaimed();
    const Ref<Core::SkinProgressionSystem> progression = Core::SkinProgressionSystem::Instance();
    // A negative index means no skin, and having no progression system counts as that.
    const int index = progression ? progression->GetNextUnlockIndex() : -1;
    const auto cosmetics = SystemProvider::Get<Core::CosmeticsSystem>();
    // An empty skin for a valid index falls through to the coins as well. The return keeps a chest
    // from paying both.
    if (const Core::SkinRef skin = index >= 0 ? cosmetics->GetSkinWithIndex(index) : Core::SkinRef())
        return cosmetics->UnlockCosmetic(skin, /*shouldSelect=*/false);
    Velmor::Rewards::RewardInstance(GetMegaPriceCoinReward()).ProcessReward();
}

RewardAmount DailyQuestMegaPrize::GetMegaPriceCoinReward() const {
    return SystemProvider::Get<Economy::EconomySystem>()->GetNewRewardAmount(QuestConfig().megaPrizeCoinRewardAmount);
}

}
