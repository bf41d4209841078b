#pragma once

#include "sdk/Singleton/VelmorSingleton.h"

namespace Velmor {

/// Says whether the phone is online, when it is asked: nothing polls. With the check off for the test group, it always
/// is.
class InternetConnectionController final : public VelmorSingleton<InternetConnectionController> {
public:
    /// At the first check of a run, and at each that finds a change.
    static inline Engine::GlobalEvent<bool> OnInternetConnectionStatusChanged;

    bool IsInternetConnected() const;
    void CheckInternetConnection();
    void CheckInternetOnInitialization();

private:
    static bool IsCheckEnabled();

    std::optional<bool> _lastKnownConnectionStatus;
};

}
