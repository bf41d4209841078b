#pragma once

namespace Ostrand::Core {

/// Marks the cat.
class IPlayer {
public:
    virtual ~IPlayer() = default;
};

}
