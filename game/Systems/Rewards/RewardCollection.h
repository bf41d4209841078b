/*
 * Holds a group of rewards as data and offers a comparison of two rewards by kind.
 */
#pragma once

#include "framework/Rewards/RewardAmount.h"

namespace Ostrand::Core {

/// Rewards that are granted together.
class RewardCollection {
public:
    static void Describe(Engine::TypeBuilder<RewardCollection>& type);

    const std::vector<Velmor::Rewards::RewardAmount>& Rewards() const { return rewards; }

private:
    std::vector<Velmor::Rewards::RewardAmount> rewards;
};

/// Whatever their amounts.
inline bool IsSameDefinition(const Velmor::Rewards::RewardAmount& a, const Velmor::Rewards::RewardAmount& b) {
    // Two entries of one coin definition, for 50 and for 100, count as the same.
    return a.definition == b.definition;
}

}
