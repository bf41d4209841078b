#pragma once

#include "framework/Core/Definitions/ADefinition.h"

namespace Ostrand::Followers {

/// What the save holds of the companions that follow the cat.
struct FollowerData {
    static void Describe(Engine::TypeBuilder<FollowerData>& type);

    FollowerData& SetBuddyName(std::string name);
    FollowerData& UnlockFollower(Velmor::Core::DefinitionId definition);
    FollowerData& LockFollower(Velmor::Core::DefinitionId definition);
    /// The invalid id stands for none. Throws `std::logic_error` for a follower that is locked.
    FollowerData& SetCurrentFollower(Velmor::Core::DefinitionId definition);
    bool IsUnlocked(Velmor::Core::DefinitionId definition) const;

    std::vector<Velmor::Core::DefinitionId> unlockedFollowers;
    Velmor::Core::DefinitionId currentFollower;
    std::string buddyName = "Buddy";
};

}
