#pragma once

#include "engine/Core/Time/TimeSpan.h"
#include "framework/Core/Observables/Observable.h"
#include "game/Systems/CosmeticsSystem/Cosmetic.h"

namespace Ostrand::Core {

/// The system behind a live event.
class IEventSystem {
public:
    virtual ~IEventSystem() = default;

    virtual const Velmor::Core::IObservable<bool>& IsEventRunning() const = 0;
    /// Opens the screen on which that cosmetic is won.
    virtual void OpenEventView(Engine::Ref<Cosmetic> cosmetic) = 0;
    virtual Engine::TimeSpan EventDuration() const = 0;
};

}
