/*
 * Keeps the selected follower in two places that must agree: an observable that others follow, and
 * the follower record in the save. Once the save is loaded, LoadSelection copies the record into
 * the observable; from then on SelectFollower writes both and saves. Unlocking, locking and the
 * follow switch all change the selection through SelectFollower, so its lock check covers them
 * too.
 */
#include "game/Systems/FollowerSystem/FollowerSystem.h"

#include "engine/Core/Log.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Followers {

using namespace Engine;
using Core::SaveGameSystem;

ENGINE_TYPE(FollowerConfig, Velmor::Systems::ASystemConfig);
SYSTEM_CREATOR(FollowerSystemCreator, FollowerSystem, FollowerConfig);

namespace {

// Fetched anew at each use rather than kept, so no reference into the save data is held between
// calls.
FollowerData& Record() {
    return SaveGameSystem::Data().followerData;
}

}

void FollowerConfig::Describe(TypeBuilder<FollowerConfig>&) {}

FollowerSystem::FollowerSystem(const FollowerConfig&) {
    SaveGameSystem::WhenLoaded(this, &FollowerSystem::LoadSelection);
}

void FollowerSystem::LoadSelection() {
    const Velmor::Core::DefinitionId saved = Record().currentFollower;
    // A save that names a follower it no longer has (a cheat undone, a record edited) shows none.
    SelectFollower(Record().IsUnlocked(saved) ? FollowerRef(saved) : FollowerRef());
}

const FollowerData& FollowerSystem::GetFollowerData() const {
    return Record();
}

void FollowerSystem::SelectFollower(FollowerRef definition) {
    // The invalid reference skips the lock check, because it is how "none" is selected.
    if (definition.IsValid() && !Record().IsUnlocked(definition))
        return Log::Error("Cannot set current follower to a locked follower.");
    _selectedFollower.Set(definition);
    Record().SetCurrentFollower(definition);
    Save();
}

void FollowerSystem::UnlockFollower(FollowerRef definition) {
    // A follower that is already unlocked returns here, so unlocking it again does not change the
    // selection.
    if (!definition.IsValid() || Record().IsUnlocked(definition)) return;
    // Must come before SelectFollower, which would refuse a follower that is still locked.
    Record().UnlockFollower(definition);
    Save();
    if (_selectedFollower.Value() != definition) SelectFollower(definition);
}

void FollowerSystem::LockFollower(FollowerRef definition) {
    if (!definition.IsValid()) return;
    Record().LockFollower(definition);
    Save();
    if (_selectedFollower.Value() == definition) SelectFollower(FollowerRef());
}

void FollowerSystem::ToggleFollowerOn(FollowerRef definition) {
    // A locked follower is passed over silently here, whereas SelectFollower would log an error.
    if (Record().IsUnlocked(definition)) SelectFollower(definition);
}

void FollowerSystem::ToggleFollowerOff() {
    SelectFollower(FollowerRef());
}

void FollowerSystem::SetBuddyName(const std::string& name) {
    if (name.empty()) return;
    Record().SetBuddyName(name);
    Save();
}

const std::string& FollowerSystem::GetBuddyName() const {
    return Record().buddyName;
}

void FollowerSystem::Save() {
    SaveGameSystem::Save();
}

}
