/*
 * Declares the component that owns the shown follower's load handle and announces when the
 * follower arrives and goes.
 */
#pragma once

#include "framework/AssetHandles/AsyncComponentHandle.h"
#include "game/Systems/FollowerSystem/Follower.h"
#include "game/Systems/FollowerSystem/FollowerDefinition.h"

namespace Ostrand::Followers {

class FollowerSystem;

/// Shows the selected follower under `container`, and takes it away when the selection changes.
class FollowerHandler final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FollowerHandler>& type);

    Engine::Event<Engine::Ref<Follower>> OnFollowerLoaded;
    // Raised on each release, even when no follower had been loaded, as on the first selection.
    Engine::Event<> OnFollowerUnloaded;

private:
    void OnCreate() override;

    void OnEnabledChanged(bool isEnabled);
    void OnSelectionChanged(FollowerRef selected);
    void ShowFollower(FollowerRef reference);
    void OnInstantiated(const Velmor::AssetHandles::Result<Follower>& result);
    void ReleaseFollower();

    // Optional parent; without it the follower goes under this component's own entity.
    Engine::Ref<Engine::Transform> container;

    Engine::Ref<FollowerSystem> _system;
    // Null until OnInstantiated succeeds, so it can be null while `_handle` is set.
    Engine::Ref<Follower> _follower;
    FollowerRef _followerRef;
    std::unique_ptr<Velmor::AssetHandles::AsyncComponentHandle<Follower>> _handle;
};

}
