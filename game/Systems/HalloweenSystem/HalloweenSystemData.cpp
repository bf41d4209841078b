/*
 * Works out the event's phase from its times and two flags in the save. The result is cached, so
 * whoever changes a time or a flag must have SetSystemState run again, as the two saving methods
 * here do.
 */
#include "game/Systems/HalloweenSystem/HalloweenSystemData.h"

#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Halloween {

using namespace Engine;
using Core::SaveGameSystem;

ENGINE_TYPE(HalloweenSystemData, Velmor::RemoteConfig::ALiveEventSystemData);

void HalloweenSystemData::Describe(TypeBuilder<HalloweenSystemData>& type) {
    type.Field("pumpkinSpawnBeginLevel", &HalloweenSystemData::pumpkinSpawnBeginLevel);
}

void HalloweenSystemData::InitSystem() {
    // The feature switch is checked here, because SetSystemState goes by the times and the save
    // alone.
    if (IsFeatureEnabled())
        SetSystemState();
    else
        _currentSystemState = SystemState::NotStarted;
}

// The times are read on their own clock, local or UTC as the asset says, so that a zone never shifts the phases.
void HalloweenSystemData::SetSystemState() {
    const DateTime now = Now();
    // The order of the tests matters. With early access from day 1, start on day 5 and finish on
    // day 10, day 3 gives EarlyAccess, but Started once it is unlocked. Day 12 gives
    // CompletedButRewardsCollectable until the end flow is done, then Ended.
    if (now < EarlyAccessTime())
        _currentSystemState = SystemState::NotStarted;
    else if (now < StartTime() && now > EarlyAccessTime() && !SaveGameSystem::Data().isEarlyAccessUnlocked)
        _currentSystemState = SystemState::EarlyAccess;
    else if (now <= FinishTime())
        _currentSystemState = SystemState::Started;
    else
        _currentSystemState = SaveGameSystem::Data().isEventEndFlowComplete
                                  ? SystemState::Ended
                                  : SystemState::CompletedButRewardsCollectable;
}

void HalloweenSystemData::SetEarlyAccessUnlocked() {
    SaveGameSystem::Data().isEarlyAccessUnlocked = true;
    SaveGameSystem::Save();
    SetSystemState();
}

void HalloweenSystemData::SetSystemEnded() {
    // Before the finish time this flag does not alter the phase, which stays as the times give it.
    SaveGameSystem::Data().isEventEndFlowComplete = true;
    SaveGameSystem::Save();
    SetSystemState();
}

}
