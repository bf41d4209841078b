#pragma once

#include "framework/Core/Definitions/ADefinition.h"

namespace Velmor::Rewards {

/// Anything that the game can grant.
class ARewardDefinition : public Core::ADefinition {
public:
    /// Grants it. Each kind decides what the amount means.
    virtual void ProcessReward(int amount) = 0;
};

/// A test that a reward passes or not.
class IRewardCheck {
public:
    virtual ~IRewardCheck() = default;

    virtual bool IsCheckMet(const ARewardDefinition& reward) const = 0;
};

}
