#pragma once

#include "engine/Core/Async/Routine.h"
#include "engine/Core/Async/Wait.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time/Time.h"
#include "engine/Core/Types/TypeBuilder.h"
#include "engine/Scene/Entity.h"

namespace Engine {

class Collider;
struct Collision;

/// An attribute: components with a lower order are created, and run each hook, before those with a higher one.
struct ExecutionOrder {
    int order = 0;
};

/// The hooks that cost something, and so are only run for types that override them.
enum class EHook : uint8_t { PhysicsStep, Frame, LateFrame, FirstFrame, TriggerStay, Collision };

/// A piece of an entity's data or behaviour. What a hook throws is logged with the entity's path, and the game goes on.
class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);
    template <class T> static void DescribeSubclass(TypeBuilder<T>& type);

    Entity& GetEntity() const { return *_entity; }
    Transform& GetTransform() const { return _entity->GetTransform(); }
    const std::string& Name() const { return _entity->Name(); }
    bool HasTag(std::string_view tag) const { return _entity->HasTag(tag); }
    std::string DebugName() const override;

    /// Its own switch, whatever the state of its entity.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled on an active entity: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return _isRunning; }
    bool HasHook(EHook hook) const { return (_hooks >> static_cast<int>(hook)) & 1; }
    /// Removes it from its entity at the end of the frame.
    void Destroy();

    template <class T> Ref<T> GetComponent() const { return _entity->GetComponent<T>(); }

    /// Runs the routine's first step at once. On an inactive entity it logs an error and runs nothing.
    RoutineHandle Run(Routine routine);
    void StopRoutines() { _routines.reset(); }
    /// An object that lives until this component is next disabled.
    const Object& WhileEnabled();

protected:
    /// At the entity's first activation, inside the call that activates, adds or instantiates it; also if disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first physics step, frame or late frame.
    virtual void OnFirstFrame() {}
    /// Before each step of the simulation, 50 times a second of game time.
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After routines, tweens and animation.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if it was created.
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollision(const Collision& /*collision*/) {}

    /// For the engine's own components: while running, the entity or one above it got another parent or place among
    /// its siblings, or the entity got another layer.
    virtual void OnEntityChanged() {}

private:
    friend class Entity;
    friend class Hooks;

    struct OverriddenHooks {
        uint8_t bits;
    };

    Entity* _entity = nullptr;
    bool enabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _hasHadFirstFrame = false;
    bool _isDestroyed = false; ///< Its last hooks are running or have run.
    uint8_t _hooks = 0;
    int _order = 0;
    std::array<int, 4> _placeInList{-1, -1, -1, -1}; ///< By `EHook`, for those that the loop keeps a list of.
    std::string _label;                              ///< Tells two of one type on an entity apart.
    std::unique_ptr<Object> _routines;
    std::unique_ptr<Object> _whileEnabled;
};

// A hook that `T` does not override is still Component's own member; an override is another, or out of reach.
#define ENGINE_OVERRIDES(Hook)                                                                                         \
    (!requires { requires std::same_as<decltype(&T::On##Hook), decltype(&Component::On##Hook)>; }                      \
     << static_cast<int>(EHook::Hook))

template <class T> void Component::DescribeSubclass(TypeBuilder<T>& type) {
    type.Attribute(OverriddenHooks{ENGINE_OVERRIDES(PhysicsStep) | ENGINE_OVERRIDES(Frame) |
                                   ENGINE_OVERRIDES(LateFrame) | ENGINE_OVERRIDES(FirstFrame) |
                                   ENGINE_OVERRIDES(TriggerStay) | ENGINE_OVERRIDES(Collision)});
}

#undef ENGINE_OVERRIDES

}

#include "engine/Scene/Transform.h"
