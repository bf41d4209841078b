/*
 * Declares the visual reward to the type system, with the four interfaces it can be asked for, and
 * ties its three content fields to their names.
 */
#include "framework/Rewards/AVisualRewardDefinition.h"

namespace Velmor::Rewards {

using namespace Engine;

ENGINE_TYPE(AVisualRewardDefinition, ARewardDefinition, IRewardIconProvider, IRewardObjectProvider, IRewardNameProvider,
            IRewardTitleAssigner);

void AVisualRewardDefinition::Describe(TypeBuilder<AVisualRewardDefinition>& type) {
    type.Field("icon", &AVisualRewardDefinition::icon)
        .Field("rewardObject", &AVisualRewardDefinition::rewardObject)
        .Field("rewardName", &AVisualRewardDefinition::rewardName);
}

}
