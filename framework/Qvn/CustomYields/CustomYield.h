#pragma once

#include "engine/Core/Async/Wait.h"

namespace Qvn::CustomYields {

/// Something to `co_await` that is asked once a frame whether the wait goes on.
class [[nodiscard]] CustomYield {
public:
    virtual ~CustomYield() = default;

    virtual bool KeepRunning() = 0;

    Engine::Wait operator co_await() {
        return Engine::Wait(Engine::EResumePoint::Frame, [this] { return !KeepRunning(); });
    }
};

}
