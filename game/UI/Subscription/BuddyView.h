#pragma once

#include "engine/Ui/Controls/TextInput.h"
#include "engine/Ui/Controls/Toggle.h"
#include "game/Systems/FollowerSystem/FollowerDefinition.h"

namespace Ostrand::Subscription {

/// The buddy's panel: a switch that has it walk behind the cat, and the name it answers to.
class BuddyView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BuddyView>& type);

    /// Shows the buddy as the follower system has it.
    void Setup();
    /// Keeps the typed name; an empty one leaves the saved name.
    void Confirm();
    void SetInteractable(bool interactable);

private:
    void OnCreate() override;
    void SetBuddyActive(bool active);
    void CheckName(const std::string& text);

    Engine::Ref<Engine::TextInput> nameInputField;
    Engine::Ref<Engine::Toggle> buddyToggle;
    Followers::FollowerRef buddyFollower;
    std::optional<std::string> _typedName;
};

}
