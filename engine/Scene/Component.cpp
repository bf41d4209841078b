/*
 * Changes of state go through Hooks, which gets the component as soon as its flag is set or its
 * end is asked for. Routines and the object for the enabled time hang on owner objects made on
 * first use, so a component that needs neither allocates nothing.
 */
#include "engine/Scene/Component.h"

#include "engine/Scene/Hooks.h"

namespace Engine {

ENGINE_TYPE(Component, Object);

void Component::Describe(TypeBuilder<Component>& type) {
    type.Field("enabled", &Component::enabled).Method("SetEnabled", &Component::SetEnabled);
}

std::string Component::DebugName() const {
    return _entity ? fmt::format("{} ({})", _entity->Path(), Object::DebugName()) : Object::DebugName();
}

void Component::SetEnabled(bool isEnabled) {
    enabled = isEnabled;
    // Before creation the flag is only stored, and counts once the entity hands the component to
    // Hooks.
    if (_isCreated) Hooks::Sync(*this);
}

void Component::Destroy() {
    if (this == &GetTransform()) throw std::logic_error("A transform goes only with its entity: destroy that.");
    Hooks::DestroyLater(*this);
}

RoutineHandle Component::Run(Routine routine) {
    if (!_entity->IsActive() || _isDestroyed) {
        Log::Error("A routine cannot start on {}, which is not active.", DebugName());
        return {};
    }
    if (!_routines) _routines = std::make_unique<Object>();
    return std::move(routine).Start(*_routines, *this);
}

const Object& Component::WhileEnabled() {
    if (!_whileEnabled) _whileEnabled = std::make_unique<Object>();
    return *_whileEnabled;
}

}
