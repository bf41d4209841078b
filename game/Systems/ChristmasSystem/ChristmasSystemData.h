/*
 * Adds the event's phase to the switch and window of the live event base. The phase is not worked
 * out from the window here: it changes when a caller passes a new one to UpdateSystemState.
 */
#pragma once

#include "framework/RemoteConfig/ALiveEventSystemData.h"
#include "game/Systems/ChristmasSystem/ChristmasEvents.h"
#include "game/Systems/ChristmasSystem/ChristmasRemoteConfig.h"

namespace Ostrand::Christmas {

/// The Christmas event's switch, window and phase.
class ChristmasSystemData final : public Velmor::RemoteConfig::ALiveEventSystemData {
public:
    static void Describe(Engine::TypeBuilder<ChristmasSystemData>& type);

    int OrnamentSpawnBeginLevel() const { return ornamentSpawnBeginLevel; }
    ESystemState CurrentSystemState() const { return _currentSystemState; }

    /// Stores the phase and raises `OnStateChange`.
    void UpdateSystemState(ESystemState state);
    void ApplyConfig(const ChristmasConfigData& data);

private:
    int ornamentSpawnBeginLevel = 0;
    // Stands until the first UpdateSystemState; this initial value raises no event.
    ESystemState _currentSystemState = ESystemState::EarlyAccess;
};

}
