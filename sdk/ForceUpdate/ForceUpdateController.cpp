/*
 * Decides whether the installed build must or should be updated and tells the interface. An
 * evaluation reads the thresholds, compares the version code with them, stores the verdict and
 * then raises the events; the button handlers track the click and open the store page or close the
 * screen.
 */
#include "sdk/ForceUpdate/ForceUpdateController.h"

#include "engine/App/Application.h"
#include "platform/IDevice.h"
#include "platform/Services.h"
#include "sdk/VelmorSDK.h"

namespace Velmor {

using namespace Engine;
using namespace Platform;

ENGINE_TYPE(ForceUpdateController, VelmorSingleton<ForceUpdateController>);

void ForceUpdateController::EvaluateAndApplyUpdate() const {
    if (const std::optional<ForceUpdateData> data = ForceUpdateConfig().GetValue())
        ApplyUpdateRequirement(EvaluateUpdateType(*data));
}

UpdateTypes ForceUpdateController::EvaluateUpdateType(const ForceUpdateData& data) {
    const std::optional<int> version = GetCurrentAppVersion();
    // An unreadable version gives `None`, so the game is not blocked. Taking the larger threshold
    // keeps a hard limit in force even if the soft one is lower: with hard 8 and soft 5, version 7
    // is still `Hard`.
    if (!version || version > std::max(data.Hard, data.Soft)) return UpdateTypes::None;
    // Both limits are inclusive. With hard 5 and soft 8, version 5 is `Hard`, 6 to 8 are `Soft`
    // and 9 needs nothing.
    const bool isHard = version <= data.Hard;
    Logger.Debug("{}", isHard ? "Force Update Is Required" : "Soft Update Is Required");
    return isHard ? UpdateTypes::Hard : UpdateTypes::Soft;
}

std::optional<int> ForceUpdateController::GetCurrentAppVersion() {
    try {
        const int version = Services::Get<IDevice>().VersionCode();
        Logger.Debug("Application's Build Version Number Is ... {}", version);
        return version;
    } catch (const ServiceError& error) {
        VelmorLogger("AndroidVersionHelper")
            .Error("[AndroidVersionHelper] Failed to get version code: {}", error.what());
        return std::nullopt;
    }
}

// The verdict is stored before any event is raised, because subscribers read it through
// `CurrentUpdateType`. `None` also notifies, with false, so a new evaluation can close the screen.
void ForceUpdateController::ApplyUpdateRequirement(UpdateTypes type) {
    *currentUpdateType = type;
    if (type != UpdateTypes::None) {
        OnUpdateAvailable.Notify();
        VelmorSDK::Tracking::TrackEvent("ForceUpdate_Displayed");
    }
    OnForceUpdatePanelActive.Notify(type != UpdateTypes::None);
}

void ForceUpdateController::OnUpdateButtonClicked() {
    VelmorSDK::Tracking::TrackEvent("ForceUpdateButton_Clicked");
    Services::Get<IDevice>().OpenAddress("market://details?id=" + Application::Info().identifier);
}

void ForceUpdateController::OnCloseButtonClicked() {
    VelmorSDK::Tracking::TrackEvent("ForceUpdate_Closed");
    OnForceUpdatePanelActive.Notify(false);
}

}
