/*
 * Links the buddy's toggle and name field to the follower system. The toggle acts at once, while a
 * typed name waits in _typedName until Confirm saves it. Setup loads the current state and drops
 * any name still waiting.
 */
#include "game/UI/Subscription/BuddyView.h"

#include "framework/Systems/SystemProvider.h"
#include "game/Core/Utility/StringUtility.h"
#include "game/Systems/FollowerSystem/FollowerSystem.h"

namespace Ostrand::Subscription {

using namespace Engine;
using Followers::FollowerSystem;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(BuddyView, Component);

void BuddyView::Describe(TypeBuilder<BuddyView>& type) {
    type.Field("nameInputField", &BuddyView::nameInputField)
        .Field("buddyToggle", &BuddyView::buddyToggle)
        .Field("buddyFollower", &BuddyView::buddyFollower);
}

void BuddyView::OnCreate() {
    buddyToggle->OnValueChanged.Subscribe(this, &BuddyView::SetBuddyActive);
    nameInputField->OnValueChanged.Subscribe(this, &BuddyView::CheckName);
}

void BuddyView::Setup() {
    const Ref<FollowerSystem> followers = SystemProvider::Get<FollowerSystem>();
    // Both setters skip the change event; otherwise filling the panel would switch the follower
    // through SetBuddyActive and record a typed name through CheckName.
    buddyToggle->SetIsOnWithoutNotify(followers->SelectedFollower().Value() == buddyFollower);
    nameInputField->SetTextWithoutNotify(followers->GetBuddyName());
    _typedName.reset();
}

void BuddyView::Confirm() {
    // Without an edit since Setup there is nothing to save, so the stored name is not written
    // again.
    if (_typedName) SystemProvider::Get<FollowerSystem>()->SetBuddyName(*_typedName);
}

void BuddyView::SetInteractable(bool interactable) {
    nameInputField->SetInteractable(interactable);
    buddyToggle->SetInteractable(interactable);
}

void BuddyView::SetBuddyActive(bool active) {
    const Ref<FollowerSystem> followers = SystemProvider::Get<FollowerSystem>();
    active ? followers->ToggleFollowerOn(buddyFollower) : followers->ToggleFollowerOff();
}

void BuddyView::CheckName(const std::string& text) {
    // Replaced at every edit, so Confirm sees only the result for the latest text.
    _typedName = Core::StringUtility::ValidateString(text, {"Bella", "Buddy"});
}

}
