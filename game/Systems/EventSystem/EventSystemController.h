#pragma once

#include "framework/Core/Providers/SingletonBehaviour.h"
#include "framework/Systems/ASystemCreator.h"
#include "game/Systems/EventSystem/IEventSystem.h"

namespace Ostrand::Core {

/// Finds a live event's system by its class. Create it after `SystemModule` has run the creators that it lists.
class EventSystemController final : public Velmor::Core::SingletonBehaviour<EventSystemController> {
public:
    static void Describe(Engine::TypeBuilder<EventSystemController>& type);

    /// The system of exactly that class; else an error line and an empty reference.
    Engine::Ref<IEventSystem> GetEventSystem(const Engine::Type& eventType) const;

private:
    void OnCreate() override;

    /// The list counts up to the first creator whose system is no `IEventSystem`.
    std::vector<Engine::Ref<Velmor::Systems::ASystemCreator>> eventSystemCreators;
    Engine::OrderedMap<const Engine::Type*, Engine::Ref<IEventSystem>> _eventSystems;
};

}
