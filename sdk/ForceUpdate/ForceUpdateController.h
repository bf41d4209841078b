#pragma once

#include "sdk/ForceUpdate/ForceUpdateConfig.h"
#include "sdk/Singleton/VelmorSingleton.h"
#include "sdk/VelmorLogger.h"

namespace Velmor {

/// A soft update can be put off; a hard one cannot.
enum class UpdateTypes { None, Soft, Hard };

/// Compares the game's version code with the remote thresholds, and asks for an update when it is too old.
class ForceUpdateController final : public VelmorSingleton<ForceUpdateController> {
public:
    static inline Engine::GlobalEvent<> OnUpdateAvailable;
    /// After each evaluation, and when the screen is closed.
    static inline Engine::GlobalEvent<bool> OnForceUpdatePanelActive;

    /// The last evaluation's verdict.
    static UpdateTypes CurrentUpdateType() { return *currentUpdateType; }
    /// Opens the game's page in the store.
    static void OnUpdateButtonClicked();
    static void OnCloseButtonClicked();

    /// Without thresholds, nothing changes.
    void EvaluateAndApplyUpdate() const;

private:
    static constexpr VelmorLogger Logger{"ForceUpdateController"};
    static inline Engine::Global<UpdateTypes> currentUpdateType;

    static UpdateTypes EvaluateUpdateType(const ForceUpdateData& data);
    static void ApplyUpdateRequirement(UpdateTypes type);
    static std::optional<int> GetCurrentAppVersion();
};

}
