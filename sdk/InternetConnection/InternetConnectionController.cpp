/*
 * Answers whether the game may count as online, and reports changes of that state.
 * `CheckInternetConnection` compares the present state with the last one it saw, and tracks and
 * raises an event only when they differ. The test group's settings decide whether the network is
 * consulted at all.
 */
#include "sdk/InternetConnection/InternetConnectionController.h"

#include "platform/IDevice.h"
#include "platform/Services.h"
#include "sdk/VelmorSDK.h"

namespace Velmor {

ENGINE_TYPE(InternetConnectionController, VelmorSingleton<InternetConnectionController>);

bool InternetConnectionController::IsCheckEnabled() {
    const VelmorJusttrackTestGroupSettings* group = VelmorSDK::ActiveTestGroupSettings();
    if (!group) Engine::Log::Error("VelmorSDKBehaviour Instance is null");
    // Without a group the check counts as off, so the game is treated as online.
    return group && group->isInternetConnectionCheckEnabled;
}

bool InternetConnectionController::IsInternetConnected() const {
    return !IsCheckEnabled() || Platform::Services::Get<Platform::INetwork>().IsReachable();
}

void InternetConnectionController::CheckInternetConnection() {
    if (!IsCheckEnabled()) return OnInternetConnectionStatusChanged(true);
    const bool isConnected = IsInternetConnected();
    // The remembered status starts empty, which equals neither true nor false, so the first check
    // gets past this line whatever it finds. Later ones stop here while nothing has changed.
    if (std::exchange(_lastKnownConnectionStatus, isConnected) == isConnected) return;
    VelmorSDK::Tracking::TrackEvent(isConnected ? "InternetConnection_Regained" : "InternetConnection_PanelDisplayed");
    OnInternetConnectionStatusChanged(isConnected);
}

void InternetConnectionController::CheckInternetOnInitialization() {
    const VelmorJusttrackTestGroupSettings* group = VelmorSDK::ActiveTestGroupSettings();
    if (group && group->shouldCheckInternetOnInitialization) CheckInternetConnection();
}

}
