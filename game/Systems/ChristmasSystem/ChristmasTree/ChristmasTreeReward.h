#pragma once

#include "engine/Content/AssetReference.h"
#include "framework/AssetHandles/AsyncComponentHandle.h"
#include "game/Systems/ChristmasSystem/ChristmasMilestone.h"

namespace Ostrand::Christmas {

/// The gift box on a completed segment: the free one, or the premium one that an advert opens. A tap claims it.
class ChristmasTreeReward final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChristmasTreeReward>& type);

    RewardRef Reward;

    int Id() const { return Reward.Id(); }
    bool HasReward() const { return Reward.IsValid(); }
    bool IsRewarded() const { return _isRewarded; }
    /// Whether a box stands there now.
    bool IsShown() const;

    void Initialize(Engine::Ref<IChristmasRewardHandler> handler) { _rewardHandler = handler; }
    void Show(RewardRef reward, bool isRewarded);
    void Hide();
    /// The player tapped the box.
    void HandleRaycastHit();

private:
    using BoxHandle = Velmor::AssetHandles::AsyncComponentHandle<Engine::Transform>;

    void OnDestroy() override;

    Engine::Ref<Engine::Entity> rewardHolder;
    Engine::Ref<Engine::Entity> rewardContainer;
    Engine::AssetReferenceOf<Engine::Entity> freeBox;
    Engine::AssetReferenceOf<Engine::Entity> rewardBox;
    Engine::Ref<IChristmasRewardHandler> _rewardHandler;
    Engine::AssetReference _boxAsset;
    std::unique_ptr<BoxHandle> _boxHandle;
    bool _isRewarded = false;
};

}
