#pragma once

#include "engine/Core/Objects/Event.h"
#include "engine/Core/Types/Enum.h"

namespace Ostrand::Core {

enum class EQueueType { LevelStart, LevelEndSuccess };
ENGINE_ENUM(EQueueType, LevelStart, LevelEndSuccess);

/// A screen or short sequence around a level, which must not overlap another.
class IActionQueueable {
public:
    virtual ~IActionQueueable() = default;

    /// The action raises this when it is done, which may be inside `StartAction`.
    Engine::Event<> OnActionFinished;

    virtual EQueueType ActionQueueType() const = 0;
    virtual void StartAction() = 0;
    bool IsActionRunning() const { return _isActionRunning; }

private:
    friend class ActionQueue;

    bool _isActionRunning = false;
};

}
