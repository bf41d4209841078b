#pragma once

namespace Ostrand::Game {

/// A part of a level that its own switches act on.
class IRoom {
public:
    virtual ~IRoom() = default;

    /// 0 for the first room.
    virtual int RoomIndex() const = 0;
};

}
