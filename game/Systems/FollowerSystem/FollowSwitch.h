#pragma once

#include "engine/Ui/Controls/Toggle.h"
#include "engine/Ui/Text/Label.h"
#include "game/Systems/FollowerSystem/FollowerDefinition.h"

namespace Ostrand::Followers {

class FollowerSystem;

/// A switch that lets one follower walk behind the cat or stay home. Its row shows only once the follower is unlocked,
/// and the label names the buddy. It belongs on an entity that stays active while the row comes and goes.
class FollowSwitch final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FollowSwitch>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Refresh();
    void HandleToggle(bool isOn);

    FollowerRef follower;
    Engine::Ref<Engine::Entity> row;
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::Label> label;
    Engine::LocalizedString labelKey;

    Engine::Ref<FollowerSystem> _system;
};

}
