/*
 * Keeps one follower object in the scene in step with the FollowerSystem's observables. A new
 * selection leads to ShowFollower, which starts an asynchronous load, and OnInstantiated takes
 * over the finished instance. Replacing, deselecting and switching off all go through
 * ReleaseFollower, so at most one load handle is held at a time.
 */
#include "game/Systems/FollowerSystem/FollowerHandler.h"

#include "engine/Core/Log.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/FollowerSystem/FollowerSystem.h"

namespace Ostrand::Followers {

using namespace Engine;
using Velmor::AssetHandles::AsyncComponentHandle;
using Velmor::AssetHandles::Result;

ENGINE_TYPE(FollowerHandler, Component);

void FollowerHandler::Describe(TypeBuilder<FollowerHandler>& type) {
    type.Field("container", &FollowerHandler::container);
}

void FollowerHandler::OnCreate() {
    _system = Velmor::Systems::SystemProvider::Get<FollowerSystem>();
    _system->IsFollowerEnabled().SubscribeToValueChange(this, &FollowerHandler::OnEnabledChanged);
    _system->SelectedFollower().SubscribeToValueChange(this, &FollowerHandler::OnSelectionChanged);
}

void FollowerHandler::OnEnabledChanged(bool isEnabled) {
    if (!isEnabled) ReleaseFollower();
}

void FollowerHandler::OnSelectionChanged(FollowerRef selected) {
    if (selected.IsValid()) return ShowFollower(selected);
    // Forgetting the reference lets the same follower be chosen again later; otherwise
    // ShowFollower would return at its first check.
    _followerRef = FollowerRef();
    ReleaseFollower();
}

void FollowerHandler::ShowFollower(FollowerRef reference) {
    if (reference == _followerRef) return;
    const Ref<AFollowerDefinition> definition = reference.Resolve();
    if (!definition || definition->FollowerObject().IsEmpty())
        return Log::Error("FollowerHandler: Attempted to load an invalid follower definition: {}", reference.GetName());
    if (_handle && _handle->Match(definition->FollowerObject()))
        return Log::Error("FollowerHandler: Follower {} already loaded", _followerRef.GetName());

    // The old follower goes only once the new definition has passed the checks, so an invalid
    // definition leaves the current one in place.
    ReleaseFollower();
    _followerRef = reference;
    _handle = std::make_unique<AsyncComponentHandle<Follower>>(definition->FollowerObject());
    // Subscribed before the load starts, so that its completion cannot be missed.
    _handle->OnComplete.Subscribe(this, &FollowerHandler::OnInstantiated);
    _handle->InstantiateAsyncLocal(container ? Ref<Entity>(container->GetEntity()) : Ref<Entity>(GetEntity()));
}

void FollowerHandler::OnInstantiated(const Result<Follower>& result) {
    if (!result.IsSuccess || !result.Instance) return Log::Error("FollowerHandler: Failed to load follower");
    _follower = result.Instance;
    // Initialized before it is announced, so that listeners receive a follower that is ready.
    _follower->Initialize();
    OnFollowerLoaded(_follower);
}

void FollowerHandler::ReleaseFollower() {
    // The instance is disposed before the handle that loaded it; either may be null here.
    if (_follower) _follower->Dispose();
    _follower = nullptr;
    if (_handle) _handle->Dispose();
    _handle.reset();
    OnFollowerUnloaded();
}

}
