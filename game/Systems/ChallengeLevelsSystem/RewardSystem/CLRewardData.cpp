/*
 * Describes the zone reward assets and the collection that lists them.
 */
#include "game/Systems/ChallengeLevelsSystem/RewardSystem/CLRewardData.h"

namespace Ostrand::ChallengeLevels {

using namespace Engine;

ENGINE_TYPE(CLRewardBaseDataSO, Asset);
ENGINE_TYPE(CLRewardBaseDataCollectionSO, Asset);

void CLRewardBaseDataSO::Describe(TypeBuilder<CLRewardBaseDataSO>& type) {
    // The described name is rewardType though the member is called type, so a search for the
    // member's name will not find it in the data.
    type.Field("rewardType", &CLRewardBaseDataSO::type)
        .Field("title", &CLRewardBaseDataSO::title)
        .Field("icon", &CLRewardBaseDataSO::icon)
        .Field("sprites", &CLRewardBaseDataSO::sprites)
        .Field("reward", &CLRewardBaseDataSO::reward);
}

void CLRewardBaseDataCollectionSO::Describe(TypeBuilder<CLRewardBaseDataCollectionSO>& type) {
    // The order is part of the data: moving an entry gives its reward to another zone.
    type.Field("rewards", &CLRewardBaseDataCollectionSO::rewards);
}

}
