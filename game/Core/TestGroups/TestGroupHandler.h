#pragma once

#include "engine/Core/Objects/Event.h"
#include "game/Core/TestGroups/TestGroupProvider.h"

namespace Ostrand::Core {

struct TestGroupSelectionEvents {
    /// With the group that a tester chose.
    static inline Engine::GlobalEvent<int> OnTestGroupSelectionComplete;
    /// The handler has its group.
    static inline Engine::GlobalEvent<> OnTestGroupReady;
};

/// Provides the test group for as long as it lives: a tester's choice in a development build, else the SDK's.
class TestGroupHandler final : public Engine::Object, public ITestGroupProvider {
public:
    TestGroupHandler() { TestGroupProvider::Instance().RegisterProvider(this); }

    /// Starts to wait for the group.
    void Setup();
    void Dispose() { TestGroupProvider::Instance().DeregisterProvider(this); }

    int ActiveTestGroupID() const override { return _activeTestGroupID; }
    bool IsWaitingForManualSelection() const { return _isWaitingForManualSelection; }

private:
    int _activeTestGroupID = 0;
    bool _isWaitingForManualSelection = false;
};

}
