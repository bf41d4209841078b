#pragma once

#include "framework/Core/Definitions/DefinitionRef.h"
#include "framework/Rewards/ARewardDefinition.h"

namespace Velmor::Rewards {

struct RewardAmount {
    static void Describe(Engine::TypeBuilder<RewardAmount>& type);

    Core::DefinitionRef<ARewardDefinition> definition;
    int amount = 0;
};

/// A reward as remote values give it: by the name of its definition.
struct RewardAmountRemoteData {
    static void Describe(Engine::TypeBuilder<RewardAmountRemoteData>& type);

    /// For a name that is no reward's, error lines and the invalid reference with the same amount.
    RewardAmount ToRewardAmount() const;
    /// The same, but nothing in place of an invalid reference.
    std::optional<RewardAmount> TryGetRewardAmount() const;

    std::string definition;
    int amount = 0;
};

}
