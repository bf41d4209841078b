#pragma once

#include "framework/Core/Observables/Observable.h"
#include "framework/Systems/ASystemCreator.h"
#include "game/Systems/FollowerSystem/FollowerData.h"
#include "game/Systems/FollowerSystem/FollowerDefinition.h"

namespace Ostrand::Followers {

struct FollowerConfig final : Velmor::Systems::ASystemConfig {
    static void Describe(Engine::TypeBuilder<FollowerConfig>& type);
};

/// Which companions the player has, which one walks behind the cat, and what the buddy is called. All of it is saved.
class FollowerSystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    explicit FollowerSystem(const FollowerConfig& config);

    const Velmor::Core::IObservable<bool>& IsFollowerEnabled() const { return _isFollowerEnabled; }
    /// The invalid reference while none is chosen.
    const Velmor::Core::IObservable<FollowerRef>& SelectedFollower() const { return _selectedFollower; }

    const FollowerData& GetFollowerData() const;
    /// A follower that is locked is refused with an error, and nothing changes.
    void SelectFollower(FollowerRef definition);
    /// Selects it too, unless it is already selected.
    void UnlockFollower(FollowerRef definition);
    /// Selects none if it was the one selected.
    void LockFollower(FollowerRef definition);
    /// The follow switch: on selects it if it is unlocked, off selects none.
    void ToggleFollowerOn(FollowerRef definition);
    void ToggleFollowerOff();
    /// An empty name keeps the old one.
    void SetBuddyName(const std::string& name);
    const std::string& GetBuddyName() const;

    void Dispose() override {}

private:
    void LoadSelection();
    void Save();

    Velmor::Core::Observable<bool> _isFollowerEnabled{true};
    Velmor::Core::Observable<FollowerRef> _selectedFollower;
};

}
