/*
 * Changes and queries the saved record of followers. The setters return the record itself, so
 * calls can be chained. A follower has to be unlocked before it can be made the current one.
 */
#include "game/Systems/FollowerSystem/FollowerData.h"

namespace Ostrand::Followers {

using namespace Engine;
using Velmor::Core::DefinitionId;

void FollowerData::Describe(TypeBuilder<FollowerData>& type) {
    type.Field("unlockedFollowers", &FollowerData::unlockedFollowers)
        .Field("currentFollower", &FollowerData::currentFollower)
        .Field("buddyName", &FollowerData::buddyName);
}

FollowerData& FollowerData::SetBuddyName(std::string name) {
    buddyName = std::move(name);
    return *this;
}

FollowerData& FollowerData::UnlockFollower(DefinitionId definition) {
    // Keeps each id in the list once, however often it is unlocked.
    if (!IsUnlocked(definition)) unlockedFollowers.push_back(definition);
    return *this;
}

FollowerData& FollowerData::LockFollower(DefinitionId definition) {
    std::erase(unlockedFollowers, definition);
    return *this;
}

FollowerData& FollowerData::SetCurrentFollower(DefinitionId definition) {
    // Tested before the assignment, so a throw leaves the earlier choice in place. The invalid id
    // skips the list, which lets the choice be cleared.
    if (definition != DefinitionId::Invalid && !IsUnlocked(definition))
        throw std::logic_error("Cannot set current follower to a locked follower.");
    currentFollower = definition;
    return *this;
}

bool FollowerData::IsUnlocked(DefinitionId definition) const {
    return std::ranges::count(unlockedFollowers, definition) != 0;
}

}
