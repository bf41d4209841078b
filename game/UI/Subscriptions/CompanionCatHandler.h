#pragma once

#include "game/Systems/FollowerSystem/Follower.h"
#include "game/Systems/Subscriptions/GameBenefits.h"

namespace Ostrand::Subscriptions {

/// Lets the adopted cat walk behind the player's while the follow-the-kitty benefit is on, and keeps it home otherwise.
class CompanionCatHandler final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CompanionCatHandler>& type);

    bool IsFollowing() const { return _isFollowing; }

private:
    void OnCreate() override;
    void OnBenefitChanged(const GameBenefitChangedSignal& signal);
    void Refresh();

    Engine::Ref<Followers::Follower> companion;
    Velmor::Core::DefinitionRef<GameBenefitFollowKitty> followKittyBenefit;
    bool _isFollowing = false;
};

}
