#pragma once

#include "framework/Rewards/AVisualRewardDefinition.h"

namespace Ostrand::PetCare {

/// Food bags: the amount granted, or the definition's own when none is given.
class KittyFoodRewardDefinition final : public Velmor::Rewards::ARewardDefinition,
                                        public Velmor::Rewards::IRewardIconProvider,
                                        public Velmor::Rewards::IRewardTitleAssigner {
public:
    static void Describe(Engine::TypeBuilder<KittyFoodRewardDefinition>& type);
    void ProcessReward(int rewardAmount) override;
    /// The bag, for the screens that show it.
    const Engine::AssetReferenceOf<Engine::Sprite>& Icon() const override { return icon; }
    void AssignRewardTitle(int rewardAmount, Engine::Label& text) const override;

private:
    int amount = 0;
    Engine::AssetReferenceOf<Engine::Sprite> icon;
};

/// Care items that screens show with their picture and "×" and the count.
class APetCareItemRewardDefinition : public Velmor::Rewards::AVisualRewardDefinition {
public:
    static void Describe(Engine::TypeBuilder<APetCareItemRewardDefinition>&) {}
    void AssignRewardTitle(int amount, Engine::Label& text) const override;
};

class PetCareFoodRewardDefinition final : public APetCareItemRewardDefinition {
public:
    static void Describe(Engine::TypeBuilder<PetCareFoodRewardDefinition>&) {}
    void ProcessReward(int rewardAmount) override;
};

class PetCareBrushRewardDefinition final : public APetCareItemRewardDefinition {
public:
    static void Describe(Engine::TypeBuilder<PetCareBrushRewardDefinition>&) {}
    void ProcessReward(int rewardAmount) override;
};

class PetCareLaserRewardDefinition final : public APetCareItemRewardDefinition {
public:
    static void Describe(Engine::TypeBuilder<PetCareLaserRewardDefinition>&) {}
    void ProcessReward(int rewardAmount) override;
};

}
