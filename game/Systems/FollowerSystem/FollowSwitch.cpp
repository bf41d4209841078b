/*
 * Keeps a toggle and the selected follower in step, both ways. A flip by the player goes through
 * `HandleToggle` to `FollowerSystem`; a change of selection comes back through `Refresh`, which
 * also runs on enabling.
 */
#include "game/Systems/FollowerSystem/FollowSwitch.h"

#include "framework/Systems/SystemProvider.h"
#include "game/Systems/FollowerSystem/FollowerSystem.h"

namespace Ostrand::Followers {

using namespace Engine;

ENGINE_TYPE(FollowSwitch, Component);

void FollowSwitch::Describe(TypeBuilder<FollowSwitch>& type) {
    type.Field("follower", &FollowSwitch::follower)
        .Field("row", &FollowSwitch::row)
        .Field("toggle", &FollowSwitch::toggle)
        .Field("label", &FollowSwitch::label)
        .Field("labelKey", &FollowSwitch::labelKey);
}

void FollowSwitch::OnCreate() {
    // Fetched first, because the subscription below and each `Refresh` need it.
    _system = Velmor::Systems::SystemProvider::Get<FollowerSystem>();
    toggle->OnValueChanged.Subscribe(this, &FollowSwitch::HandleToggle);
    _system->SelectedFollower().SubscribeToValueChange(this, [this](FollowerRef) { Refresh(); });
}

void FollowSwitch::OnEnable() {
    Refresh();
}

void FollowSwitch::Refresh() {
    const bool isUnlocked = _system->GetFollowerData().IsUnlocked(follower);
    if (row->IsActiveSelf() != isUnlocked) row->SetActive(isUnlocked);
    // Set without notifying, or `HandleToggle` would answer the system's own change. When another
    // follower is chosen this toggle goes off, and a notification would then call
    // `ToggleFollowerOff` against the new choice.
    toggle->SetIsOnWithoutNotify(_system->SelectedFollower().Value() == follower);
    if (label) label->SetKey(labelKey, {{"name", _system->GetBuddyName()}});
}

void FollowSwitch::HandleToggle(bool isOn) {
    isOn ? _system->ToggleFollowerOn(follower) : _system->ToggleFollowerOff();
}

}
