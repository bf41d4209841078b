#pragma once

#include <array>
#include <csignal>

namespace Engine {

/// While it lives, an interrupt, a termination or a hang-up asks the application to quit instead of ending the process.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    static bool WasRaised();

private:
    static constexpr std::array Signals{SIGINT, SIGTERM, SIGHUP};

    std::array<void (*)(int), Signals.size()> _earlierHandlers;
};

}
