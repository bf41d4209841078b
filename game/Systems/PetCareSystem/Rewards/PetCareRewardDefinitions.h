#pragma once

#include "framework/Rewards/ARewardDefinition.h"

namespace Ostrand::PetCare {

/// Food bags: the amount granted, or the definition's own when none is given.
class KittyFoodRewardDefinition final : public Velmor::Rewards::ARewardDefinition {
public:
    static void Describe(Engine::TypeBuilder<KittyFoodRewardDefinition>& type);
    void ProcessReward(int rewardAmount) override;

private:
    int amount = 0;
};

class PetCareFoodRewardDefinition final : public Velmor::Rewards::ARewardDefinition {
public:
    static void Describe(Engine::TypeBuilder<PetCareFoodRewardDefinition>&) {}
    void ProcessReward(int rewardAmount) override;
};

class PetCareBrushRewardDefinition final : public Velmor::Rewards::ARewardDefinition {
public:
    static void Describe(Engine::TypeBuilder<PetCareBrushRewardDefinition>&) {}
    void ProcessReward(int rewardAmount) override;
};

class PetCareLaserRewardDefinition final : public Velmor::Rewards::ARewardDefinition {
public:
    static void Describe(Engine::TypeBuilder<PetCareLaserRewardDefinition>&) {}
    void ProcessReward(int rewardAmount) override;
};

}
