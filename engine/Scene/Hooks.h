#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

/// The engine's way in to components' hooks. It keeps a list of running components for each hook of the loop.
class Hooks {
public:
    /// Runs the hooks that bring a component in line with its switch and its entity.
    static void Sync(Component& component);
    /// The same for several, in execution order.
    static void Sync(std::vector<Ref<Component>> components);

    /// Runs the first frames that are owed, then `hook`: a physics step, frame or late frame.
    static void Run(EHook hook);

    static void Pause(bool isPaused);
    static void Focus(bool hasFocus);
    static void Quit();
    static void EntityChanged(Component& component);

    // For physics. Each reaches the created components of `entity`, also disabled ones, while it is active.
    static void TriggerEnter(Entity& entity, Collider& other);
    static void TriggerStay(Entity& entity, Collider& other);
    static void TriggerExit(Entity& entity, Collider& other);
    static void Collide(Entity& entity, const Collision& collision);

    static void DestroyLater(Entity& entity);
    static void DestroyLater(Component& component);
    /// Destroys what was marked, and what is marked meanwhile.
    static void DestroyMarked();
    /// Disables all of these trees, runs their last hooks, and only then frees them.
    static void DestroyNow(const std::vector<Ref<Entity>>& roots);

private:
    struct List;
    struct State;

    static void Enable(Component& component);
    static void Disable(Component& component);
    static void JoinLoop(Component& component);
    static void RunFirstFrames();
    static void TearDown(Entity& entity, std::vector<Ref<Component>>& unfinished);
    static void SortByOrder(std::vector<Ref<Component>>& components);
    static void Finish(std::vector<Ref<Component>> components);
    static void Free(Component& component);
    static void Free(Entity& entity);
    static void Broadcast(const std::function<void(Component&)>& hook);
    static void Send(Entity& entity, const std::function<void(Component&)>& hook);

    static Global<State> state;
};

}
