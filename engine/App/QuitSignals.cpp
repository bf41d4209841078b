#include "engine/App/QuitSignals.h"

#include <atomic>

namespace Engine {

namespace {

/// Not a `Global`, which a signal handler could not safely touch.
std::atomic<bool> wasQuitSignalRaised = false;

}

QuitSignals::QuitSignals() {
    for (size_t i = 0; i < Signals.size(); ++i)
        _earlierHandlers[i] = std::signal(Signals[i], [](int) { wasQuitSignalRaised = true; });
}

QuitSignals::~QuitSignals() {
    for (size_t i = 0; i < Signals.size(); ++i) std::signal(Signals[i], _earlierHandlers[i]);
    wasQuitSignalRaised = false;
}

bool QuitSignals::WasRaised() {
    return wasQuitSignalRaised;
}

}
