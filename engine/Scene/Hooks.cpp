/*
 * Decides when the hooks of components run, and frees components and entities. `Sync` compares a
 * component's flags with its entity's activity and takes it through creation, enabling and
 * disabling. Enabling puts it into the lists in the shared `state`, which `Run` walks in execution
 * order once the owed first frames are done. Destruction has two stages: `DestroyLater` only
 * marks, and `DestroyMarked` later runs the last hooks through `Finish` before it frees. Hooks can
 * change these lists while they run, so the walks here allow for gaps and late arrivals.
 */
#include "engine/Scene/Hooks.h"

#include "engine/Scene/Scene.h"

#include <algorithm>

namespace Engine {

/// The running components that have one hook. Leaving it leaves a gap, so that it can change while it is walked.
struct Hooks::List {
    size_t hook;
    std::vector<Component*> components;
    bool isTidy = true;

    void Add(Component& component) {
        // A tidy list has no gaps, so `back()` can be read once `isTidy` has been tested. Adding
        // order 3 after orders 0 and 5 makes the list untidy, and the next walk sorts it.
        if (isTidy && !components.empty() && components.back()->_order > component._order) isTidy = false;
        component._placeInList[hook] = static_cast<int>(components.size());
        components.push_back(&component);
    }

    void Remove(Component& component) {
        // The stored place finds the entry without a search. A negative place means that the
        // component is not in this list, which lets `Disable` call this on every list.
        const int place = std::exchange(component._placeInList[hook], -1);
        if (place < 0) return;
        components[place] = nullptr;
        isTidy = false;
    }

    void Tidy() {
        if (std::exchange(isTidy, true)) return;
        std::erase(components, nullptr);
        if (!std::ranges::is_sorted(components, {}, &Component::_order))
            std::ranges::stable_sort(components, {}, &Component::_order);
        // Erasing and sorting move the entries, so their places are written anew; with an old
        // place `Remove` would blank some other component.
        for (size_t i = 0; i < components.size(); ++i) components[i]->_placeInList[hook] = static_cast<int>(i);
    }

    /// Those that join meanwhile wait for the next walk.
    void Walk(auto visit) {
        Tidy();
        // Walks by index up to a count taken beforehand, because a hook may append to the vector
        // and move its storage. A component that left during the walk reads as null and is
        // skipped.
        for (size_t i = 0, count = components.size(); i < count; ++i)
            if (Component* component = components[i]) Guarded(component, [&] { visit(*component); });
    }
};

struct Hooks::State {
    // The number in each list is its own position here and its slot in `_placeInList`, so both
    // must agree with the value of the `EHook`.
    std::array<List, 4> lists{{{0}, {1}, {2}, {3}}};
    std::vector<Ref<Entity>> markedEntities;
    std::vector<Ref<Component>> markedComponents;

    List& ListOf(EHook hook) { return lists[static_cast<size_t>(hook)]; }
};

Global<Hooks::State> Hooks::state;

void Hooks::Sync(Component& component) {
    const Entity& entity = *component._entity;
    // The flag is set only when the tests before it pass, so `OnCreate` runs once, at the first
    // sync on an active entity. `enabled` plays no part: a disabled component is created too.
    if (entity.IsActive() && !component._isDestroyed && !std::exchange(component._isCreated, true))
        Guarded(&component, [&] { component.OnCreate(); });

    // Worked out after `OnCreate`, since that hook may have changed the switch or the entity's
    // activity.
    const bool shouldRun = entity.IsActive() && component.enabled && !component._isDestroyed;
    if (shouldRun && !component._isRunning)
        Enable(component);
    else if (!shouldRun && component._isRunning)
        Disable(component);
    // Switching off just the component leaves its routines running; they stop when the entity is
    // inactive or the component is destroyed.
    if (!entity.IsActive() || component._isDestroyed) component.StopRoutines();
}

void Hooks::Sync(std::vector<Ref<Component>> components) {
    SortByOrder(components);
    for (const Ref<Component>& component : components)
        if (component) Sync(*component);
}

void Hooks::SortByOrder(std::vector<Ref<Component>>& components) {
    // Reads through every reference, so none in the list may be empty when it is sorted.
    const auto orderOf = [](const Ref<Component>& component) { return component->_order; };
    if (!std::ranges::is_sorted(components, {}, orderOf)) std::ranges::stable_sort(components, {}, orderOf);
}

void Hooks::Enable(Component& component) {
    // Set before `OnEnable`, so that a sync from within that hook sees a running component and can
    // disable it again.
    component._isRunning = true;
    if (component.HasHook(EHook::FirstFrame) && !component._hasHadFirstFrame)
        state->ListOf(EHook::FirstFrame).Add(component);
    else
        JoinLoop(component);
    Guarded(&component, [&] { component.OnEnable(); });
}

void Hooks::Disable(Component& component) {
    component._isRunning = false;
    for (List& list : state->lists) list.Remove(component);
    component._whileEnabled.reset();
    Guarded(&component, [&] { component.OnDisable(); });
}

void Hooks::JoinLoop(Component& component) {
    for (EHook hook : {EHook::PhysicsStep, EHook::Frame, EHook::LateFrame})
        if (component.HasHook(hook)) state->ListOf(hook).Add(component);
}

void Hooks::RunFirstFrames() {
    List& list = state->ListOf(EHook::FirstFrame);
    // A walk leaves gaps behind, so the list is not yet empty after it. The next round drops them
    // and also serves components that joined meanwhile; the loop ends when a walk adds none.
    while (!list.components.empty()) {
        list.Walk([&](Component& component) {
            list.Remove(component);
            component._hasHadFirstFrame = true;
            // Joins the loop before the hook runs. If `OnFirstFrame` disables the component,
            // `Disable` can then take it out of these lists; joining afterwards would leave a
            // disabled component in them.
            JoinLoop(component);
            component.OnFirstFrame();
        });
    }
}

void Hooks::Run(EHook hook) {
    // A component enabled during `OnFrame` thus gets its first frame just before the late frame
    // hooks, and takes part in those at once.
    RunFirstFrames();
    const auto method = hook == EHook::PhysicsStep ? &Component::OnPhysicsStep
                        : hook == EHook::Frame     ? &Component::OnFrame
                                                   : &Component::OnLateFrame;
    state->ListOf(hook).Walk([method](Component& component) { (component.*method)(); });
}

void Hooks::Pause(bool isPaused) {
    Broadcast([=](Component& component) { component.OnPause(isPaused); });
}

void Hooks::Focus(bool hasFocus) {
    Broadcast([=](Component& component) { component.OnFocus(hasFocus); });
}

void Hooks::Quit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

void Hooks::Broadcast(const std::function<void(Component&)>& hook) {
    // A snapshot of references, in which both life and `_isRunning` are tested again before each
    // call, because an earlier hook may have destroyed or disabled a later component.
    std::vector<Ref<Component>> components = Scenes::FindAll<Component>();
    SortByOrder(components);
    for (const Ref<Component>& component : components)
        if (component && component->_isRunning) Guarded(component.Get(), [&] { hook(*component); });
}

void Hooks::EntityChanged(Component& component) {
    if (component._isRunning) Guarded(&component, [&] { component.OnEntityChanged(); });
}

void Hooks::TriggerEnter(Entity& entity, Collider& other) {
    Send(entity, [&](Component& component) { component.OnTriggerEnter(other); });
}

void Hooks::TriggerStay(Entity& entity, Collider& other) {
    Send(entity, [&](Component& component) { component.OnTriggerStay(other); });
}

void Hooks::TriggerExit(Entity& entity, Collider& other) {
    Send(entity, [&](Component& component) { component.OnTriggerExit(other); });
}

void Hooks::Collide(Entity& entity, const Collision& collision) {
    Send(entity, [&](Component& component) { component.OnCollision(collision); });
}

void Hooks::Send(Entity& entity, const std::function<void(Component&)>& hook) {
    // Goes in the order of the entity's list, not in execution order. Components that a hook adds
    // miss this event, and the rest miss it once a hook deactivates the entity.
    for (size_t i = 0, count = entity._components.size(); i < count && entity.IsActive(); ++i) {
        Component& component = *entity._components[i];
        if (component._isCreated) Guarded(&component, [&] { hook(component); });
    }
}

void Hooks::DestroyLater(Entity& entity) {
    state->markedEntities.emplace_back(entity);
}

void Hooks::DestroyLater(Component& component) {
    state->markedComponents.emplace_back(component);
}

void Hooks::DestroyMarked() {
    while (!state->markedComponents.empty() || !state->markedEntities.empty()) {
        // Takes the whole batch out first, so that hooks which mark more fill a new list for the
        // next round. A component marked twice is found empty the second time.
        for (const Ref<Component>& component : std::exchange(state->markedComponents, {})) {
            if (!component) continue;
            Finish({component});
            Free(*component);
        }
        DestroyNow(std::exchange(state->markedEntities, {}));
    }
}

void Hooks::DestroyNow(const std::vector<Ref<Entity>>& roots) {
    // Last hooks may put more into these trees.
    for (bool isFinished = false; !isFinished;) {
        std::vector<Ref<Component>> unfinished;
        for (const Ref<Entity>& root : roots)
            if (root) TearDown(*root, unfinished);
        // `TearDown` collects a component once, so a round that finds nothing new means that all
        // last hooks have run.
        isFinished = unfinished.empty();
        Finish(std::move(unfinished));
    }
    // Frees only after the hooks of all the trees, which can therefore still reach one another. A
    // root that went along with another one is empty by now.
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
        if (*root) Free(**root);
}

void Hooks::TearDown(Entity& entity, std::vector<Ref<Component>>& unfinished) {
    entity._isTornDown = true;
    // Set directly, without hooks; the `Sync` in `Finish` then sees an inactive entity and does
    // the disabling.
    entity._isActive = false;
    for (const auto& component : entity._components)
        if (!std::exchange(component->_isDestroyed, true)) unfinished.emplace_back(*component);
    for (const auto& child : entity._children) TearDown(*child, unfinished);
}

void Hooks::Finish(std::vector<Ref<Component>> components) {
    SortByOrder(components);
    for (const Ref<Component>& component : components) {
        // Components from `DestroyMarked` arrive without this flag. Two running components A and B
        // get OnDisable A, OnDisable B, OnDestroy A, OnDestroy B; one that was not created gets no
        // `OnDestroy`.
        component->_isDestroyed = true;
        Sync(*component);
    }
    for (const Ref<Component>& component : components)
        if (component->_isCreated) Guarded(component.Get(), [&] { component->OnDestroy(); });
}

void Hooks::Free(Component& component) {
    component.Expire();
    auto& components = component._entity->_components;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Takes ownership out of the list first, so that the destructor runs at the end of this
    // function, when the list is whole again.
    const std::unique_ptr<Component> freed = std::move(*place);
    components.erase(place);
}

void Hooks::Free(Entity& entity) {
    const auto place = entity.Siblings().begin() + entity.SiblingIndex();
    const std::unique_ptr<Entity> freed = std::move(*place);
    entity.Siblings().erase(place);
}

}
