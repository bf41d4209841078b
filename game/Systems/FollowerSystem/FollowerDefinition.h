#pragma once

#include "engine/Content/AssetReference.h"
#include "engine/Scene/Entity.h"
#include "framework/Core/Definitions/DefinitionRef.h"

namespace Ostrand::Followers {

/// A companion that walks behind the cat. Its object is named, not held, so that only the one shown is loaded.
class AFollowerDefinition : public Velmor::Core::ADefinition {
public:
    static void Describe(Engine::TypeBuilder<AFollowerDefinition>& type);

    const Engine::AssetReferenceOf<Engine::Entity>& FollowerObject() const { return followerObject; }

private:
    Engine::AssetReferenceOf<Engine::Entity> followerObject;
};

/// The buddy that the subscription brings.
class BuddyFollower final : public AFollowerDefinition {};

using FollowerRef = Velmor::Core::DefinitionRef<AFollowerDefinition>;

}
