#pragma once

#include "engine/Core/Storage/TemporaryFolder.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Waits in real time for what another process brings about. Gives up after a minute, and answers false.
bool Eventually(const std::function<bool()>& holds);

/// Another program, running in an empty folder of its own. It does not outlive this object, or the tests.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    ~Process();

    void Signal(int signal);
    /// Waits for its exit status: minus the signal that ended it, if one did; nothing if it goes on and on.
    std::optional<int> Wait();

    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    bool HasEnded();

    TemporaryFolder _folder;
    int _id = 0;
    std::optional<int> _status;
};

}
