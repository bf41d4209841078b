/*
 * Shows the gift of one milestone as a box loaded on demand, of the free or the advert kind, and
 * passes a tap on to the reward handler. Show picks the asset and starts an asynchronous load
 * below rewardContainer, Hide and OnDestroy dispose of the handle, and IsShown needs both an
 * active holder and a valid handle. _boxAsset remembers the last asset asked for.
 */
#include "game/Systems/ChristmasSystem/ChristmasTree/ChristmasTreeReward.h"

#include "engine/Scene/Entity.h"

namespace Ostrand::Christmas {

using namespace Engine;
using Velmor::AssetHandles::EAsyncHandleState;

ENGINE_TYPE(ChristmasTreeReward, Component);

void ChristmasTreeReward::Describe(TypeBuilder<ChristmasTreeReward>& type) {
    type.Field("rewardHolder", &ChristmasTreeReward::rewardHolder)
        .Field("rewardContainer", &ChristmasTreeReward::rewardContainer)
        .Field("freeBox", &ChristmasTreeReward::freeBox)
        .Field("rewardBox", &ChristmasTreeReward::rewardBox);
}

bool ChristmasTreeReward::IsShown() const {
    return rewardHolder->IsActiveSelf() && _boxHandle && _boxHandle->IsValid();
}

void ChristmasTreeReward::Show(RewardRef reward, bool isRewarded) {
    Reward = reward;
    _isRewarded = isRewarded;
    rewardHolder->SetActive(true);
    const AssetReference& wanted = isRewarded ? rewardBox : freeBox;
    // Reward and _isRewarded are already stored here, so a box that is kept still reports the new
    // reward when tapped.
    if (wanted == _boxAsset) return;
    if (_boxHandle && _boxHandle->IsValid()) {
        _boxHandle->Dispose();
        _boxHandle.reset();
    }
    if (!_boxHandle || _boxHandle->State() == EAsyncHandleState::Unloaded) {
        _boxHandle = std::make_unique<BoxHandle>(wanted);
        _boxHandle->InstantiateAsyncLocal(rewardContainer);
    }
    _boxAsset = wanted;
}

// The handle stays, disposed, so that this box does not come back.
void ChristmasTreeReward::Hide() {
    rewardHolder->SetActive(false);
    if (_boxHandle && _boxHandle->IsValid()) _boxHandle->Dispose();
}

void ChristmasTreeReward::HandleRaycastHit() {
    if (_rewardHandler) _rewardHandler->HandleRewardSelected({Reward, _isRewarded});
}

void ChristmasTreeReward::OnDestroy() {
    if (_boxHandle && _boxHandle->IsValid()) _boxHandle->Dispose();
}

}
