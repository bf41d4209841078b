/*
 * Describes the collection's single field, so that its rewards can be filled from data.
 */
#include "game/Systems/Rewards/RewardCollection.h"

namespace Ostrand::Core {

using namespace Engine;

void RewardCollection::Describe(TypeBuilder<RewardCollection>& type) {
    type.Field("rewards", &RewardCollection::rewards);
}

}
