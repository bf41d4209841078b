/*
 * Waits for one test group, from the tester's choice or from the SDK, then keeps it and announces
 * it.
 */
#include "game/Core/TestGroups/TestGroupHandler.h"

#include "game/Core/Boot/BuildPersistentInfo.h"
#include "sdk/VelmorSDKBehaviour.h"

namespace Ostrand::Core {

void TestGroupHandler::Setup() {
    _isWaitingForManualSelection = BuildPersistentInfo::IsDevelopmentBuild();
    auto& source = _isWaitingForManualSelection ? TestGroupSelectionEvents::OnTestGroupSelectionComplete
                                                : Velmor::VelmorSDKBehaviour::OnTestGroupFound;
    source.Subscribe(this, [this, &source](int group) {
        source.Unsubscribe(this);
        // Set before the announcement, so that a listener can already read the group from this
        // provider.
        _activeTestGroupID = group;
        TestGroupSelectionEvents::OnTestGroupReady();
    });
}

}
