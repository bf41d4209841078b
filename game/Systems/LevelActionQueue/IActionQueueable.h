#pragma once

#include "engine/Core/Objects/Event.h"
#include "engine/Core/Types/Enum.h"

namespace Ostrand::Core {

enum class EQueueType { LevelStart, LevelEndSuccess };
ENGINE_ENUM(EQueueType, LevelStart, LevelEndSuccess);

/// What an action shows, by which its queue orders it: what the player has earned comes first, sales follow, and then
/// the level's own screens and sequences, such as the camera's tour, which lead into play.
enum class EActionKind { Reward, Sale, Sequence };
ENGINE_ENUM(EActionKind, Reward, Sale, Sequence);

/// A screen or short sequence around a level, which must not overlap another.
class IActionQueueable {
public:
    virtual ~IActionQueueable() = default;

    /// The action raises this when it is done, which may be inside `StartAction`.
    Engine::Event<> OnActionFinished;

    virtual EQueueType ActionQueueType() const = 0;
    virtual EActionKind ActionKind() const { return EActionKind::Sequence; }
    virtual void StartAction() = 0;
    bool IsActionRunning() const { return _isActionRunning; }

private:
    friend class ActionQueue;

    bool _isActionRunning = false;
};

}
