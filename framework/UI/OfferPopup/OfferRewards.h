#pragma once

#include "engine/Ui/Text/Label.h"
#include "framework/AssetHandles/AsyncImage.h"
#include "framework/DynamicOffers/AOfferDefinition.h"
#include "framework/UI/AAnimation.h"

namespace Velmor::UI {

/// One reward of an offer: its picture and what it is called. It may animate in when it is given its reward, later by
/// its place in the list, so that a list's cells come one after another.
class OfferRewardCell : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OfferRewardCell>& type);

    void Initialize(const Rewards::RewardAmount& rewardAmount, int rewardCellIndex);

private:
    Engine::Ref<AssetHandles::AsyncImage> icon;
    Engine::Ref<Engine::Label> title;
    bool animateOnInitialize = false;
    Engine::Ref<AAnimation> initializedAnimation;
};

/// Makes a reward cell for each reward that it is given, and hides while it has none.
class OfferRewardListView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OfferRewardListView>& type);

    void Initialize(const std::vector<Rewards::RewardAmount>& rewards);

private:
    Engine::Ref<Engine::Entity> rewardsParent;
    Engine::Ref<OfferRewardCell> rewardTemplate;
    std::vector<Engine::Ref<Engine::Entity>> _rewardCellInstances;
};

enum class EQuantifier { All, Any };
ENGINE_ENUM(EQuantifier, All, Any);

struct RewardCategory {
    static void Describe(Engine::TypeBuilder<RewardCategory>& type);

    bool IsMet(const Rewards::ARewardDefinition& reward) const;

    Engine::Ref<OfferRewardListView> view;
    EQuantifier checksMetType = EQuantifier::All;
    std::vector<Engine::Ref<Rewards::IRewardCheck>> checks;
};

/// Sorts an offer's rewards into the first category whose checks they pass, the rest into the default list.
class OfferRewardController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OfferRewardController>& type);

    void Initialize(const DynamicOffers::AOfferDefinition& offer);

private:
    std::vector<RewardCategory> categoryLists;
    Engine::Ref<OfferRewardListView> defaultList;
};

}
