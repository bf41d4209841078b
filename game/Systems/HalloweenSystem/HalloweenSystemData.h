#pragma once

#include "framework/RemoteConfig/ALiveEventSystemData.h"
#include "game/Systems/HalloweenSystem/HalloweenRemoteConfig.h"

namespace Ostrand::Halloween {

/// The Halloween event's window and the phase that it was last found in. The phase changes only when it is asked to
/// look again, never by the clock alone.
class HalloweenSystemData final : public Velmor::RemoteConfig::ALiveEventSystemData {
public:
    enum class SystemState { NotStarted, EarlyAccess, Started, CompletedButRewardsCollectable, Ended };

    static void Describe(Engine::TypeBuilder<HalloweenSystemData>& type);

    void ApplyConfig(const HalloweenConfigData& data) { ALiveEventSystemData::ApplyConfig(data); }
    /// The phase of now, or `NotStarted` while the event is switched off.
    void InitSystem();
    void SetSystemState();
    void UpdateSystemState(SystemState state) { _currentSystemState = state; }
    SystemState GetCurrentSystemState() const { return _currentSystemState; }
    /// Early access is bought: it runs from now on, also before its start. Saves.
    void SetEarlyAccessUnlocked();
    /// The end flow is done. Saves.
    void SetSystemEnded();
    void SetEarlyAccessTime(Engine::DateTime time) { OverrideEarlyAccessTime(time); }
    void SetStartTime(Engine::DateTime time) { OverrideStartTime(time); }
    void SetFinishTime(Engine::DateTime time) { OverrideFinishTime(time); }

private:
    int pumpkinSpawnBeginLevel = 0; ///< Nothing reads it.
    SystemState _currentSystemState = SystemState::NotStarted;
};

ENGINE_ENUM(HalloweenSystemData::SystemState, NotStarted, EarlyAccess, Started, CompletedButRewardsCollectable, Ended);

}
