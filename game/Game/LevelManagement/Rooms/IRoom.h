#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Game {

class ElectricFence;

/// A part of a level that its own switches act on.
class IRoom {
public:
    virtual ~IRoom() = default;

    /// 0 for the first room.
    virtual int RoomIndex() const = 0;
    /// The fences that the room's blue buttons switch.
    virtual std::vector<Engine::Ref<ElectricFence>> GetElectricityFences() = 0;
};

}
