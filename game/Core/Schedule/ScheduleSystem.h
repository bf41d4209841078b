#pragma once

#include "engine/Core/Objects/Ref.h"
#include "framework/Systems/API/ISystem.h"
#include "game/Core/Schedule/IScheduleListener.h"

#include <vector>

namespace Ostrand::Core {

/// Keeps its listeners' deadlines in the stored settings, and triggers each listener whose deadline has passed.
class ScheduleSystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    /// Gives the listener its stored schedule and checks it at once; with none stored, has it create one.
    void RegisterListener(IScheduleListener& listener);
    void UnregisterListener(IScheduleListener& listener);
    /// For the ticker, once a frame.
    void Update();
    /// Stores every schedule and forgets the listeners.
    void Dispose() override;

private:
    std::vector<Engine::Ref<IScheduleListener>> _listeners;
    bool _hasTicker = false;
};

}
