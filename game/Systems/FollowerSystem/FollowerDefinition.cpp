/*
 * Registers the follower definitions with the engine's type system and describes the object
 * reference that they share.
 */
#include "game/Systems/FollowerSystem/FollowerDefinition.h"

namespace Ostrand::Followers {

using namespace Engine;

ENGINE_TYPE(AFollowerDefinition, Velmor::Core::ADefinition);
ENGINE_TYPE(BuddyFollower, AFollowerDefinition);

void AFollowerDefinition::Describe(TypeBuilder<AFollowerDefinition>& type) {
    type.Field("followerObject", &AFollowerDefinition::followerObject);
}

}
