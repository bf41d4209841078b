#pragma once

#include "engine/Core/Types/Reader.h"
#include "framework/Systems/API/ISystem.h"
#include "game/Systems/TimedEventSystem/ITimedEventHandler.h"

namespace Ostrand::Core {

class ITimedEventSystem : public Velmor::Systems::ISystem {
public:
    /// The first handler that is a `T`. Throws `std::logic_error` when none is.
    template <class T> T& GetEventHandler() const { return dynamic_cast<T&>(Require(Engine::Wanted::Of<T>())); }

private:
    virtual ITimedEventHandler& Require(Engine::Wanted wanted) const = 0;
};

/// Where features find the handler of a seasonal event. `TimedEventModule` lists the handlers and binds it.
class TimedEventSystem final : public Engine::Object, public ITimedEventSystem {
public:
    explicit TimedEventSystem(std::vector<Engine::Ref<ITimedEventHandler>> handlers) : _handlers(std::move(handlers)) {}

private:
    ITimedEventHandler& Require(Engine::Wanted wanted) const override;

    std::vector<Engine::Ref<ITimedEventHandler>> _handlers;
};

}
