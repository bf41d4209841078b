/*
 * Declares the reward base to the engine's type system, under `ADefinition`.
 */
#include "framework/Rewards/ARewardDefinition.h"

namespace Velmor::Rewards {

ENGINE_TYPE(ARewardDefinition, Core::ADefinition);

}
