#pragma once

#include "engine/Core/Objects/Global.h"
#include "engine/Scene/Component.h"
#include "framework/Core/Definitions/DefinitionRef.h"
#include "game/Systems/ChristmasSystem/ChristmasMilestone.h"
#include "game/Systems/ChristmasSystem/ChristmasSystemData.h"
#include "game/Systems/EventSystem/LiveEventDefinition.h"

namespace Ostrand::Christmas {

/// Runs the Christmas event in the base scene: its phase, the saved score against the milestones, the claims of their
/// rewards, and the free rewards that the player left when the window closes. The level side is switched off: no
/// ornament is collected in a level, and the score is whatever the save holds.
class ChristmasController final : public Engine::Component, public IMilestoneProvider, public IChristmasRewardHandler {
public:
    static void Describe(Engine::TypeBuilder<ChristmasController>& type);

    static constexpr const char* OnboardingSceneName = "ChristmasOnboardingLevel";

    static Engine::Ref<ChristmasController> Instance() { return *instance; }
    /// At once while there is a controller, else when one is created.
    static void AddInitializeListener(const Engine::Object* listener,
                                      std::function<void(ChristmasController&)> callback);
    static void RemoveInitializeListener(const Engine::Object* listener);

    bool IsChristmasEventActive() const;
    /// Before the start, while the early access has not been bought.
    bool IsEarlyAccessActive() const;
    /// Keeps that the early access has been bought, and opens the event.
    static void UnlockEarlyAccess();
    ESystemState GetCurrentState() const;
    Engine::TimeSpan GetRemainingTime() const;
    Engine::TimeSpan GetEarlyAccessRemainingTime() const;
    /// Also for an empty list.
    bool IsAllMilestonesUnlocked() const;
    ChristmasMilestone GetActiveMilestone() const { return _currentMilestone; }
    /// The last milestone's free reward; empty for none.
    Engine::Ref<Velmor::Rewards::ARewardDefinition> GetLastReward() const;
    std::string GetOnboardingSceneName() const { return OnboardingSceneName; }
    const ChristmasMilestonesData& MilestonesData() const { return *currentMilestonesData; }

    // The level side is switched off.
    bool ShouldEnableFeature() const { return false; }
    bool ShouldEnableOrnamentInLevel() const { return false; }
    bool IsChristmasStartLevelReached() const { return false; }
    bool ShouldAccessShowPopUp() const { return false; }
    bool IsOrnamentCollectedInThisLevel() const;

    bool IsOrnamentBoosterActive() const { return _isOrnamentBoosterActive; }
    bool IsOrnamentSpawnedInCurrentLevel() const { return _isOrnamentSpawnedInCurrentLevel; }
    bool IsOrnamentCollectedInCurrentLevel() const { return _isOrnamentCollectedInCurrentLevel; }
    bool IsMilestoneUnlockedInCurrentLevel() const { return _isMilestoneUnlockedInCurrentLevel; }

    Engine::Ref<ChristmasSystemData> SystemData() const { return _systemData; }

    /// Raises `OnUISetActive` with whether the event is active.
    void SetUIVisibility() const;
    void SetIsMilestoneUnlockedInCurrentLevel(bool value) { _isMilestoneUnlockedInCurrentLevel = value; }
    void SetIsOrnamentSpawnedInCurrentLevel(bool value) { _isOrnamentSpawnedInCurrentLevel = value; }
    void ResetInLevelFlags();

    /// Grants one milestone reward, records it and saves; answers whether it did. Nothing for none, nor for a reward
    /// claimed already: each is paid once.
    bool GainReward(Engine::Ref<Velmor::Rewards::ARewardDefinition> reward);
    /// After that many seconds of real time, unless this controller is gone by then.
    void ShowLastChristmasRewardWithDelay(float delay);

    ChristmasMilestone GetMilestone(int index) const override;
    /// A premium reward is granted after its advert; a claimed one is ignored.
    void HandleRewardSelected(const ChristmasRewardData& rewardData) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void ActivateSystem();
    void DeactivateSystem();
    bool TryFindActiveMilestone(ChristmasMilestone& found) const;
    void HandleOrnamentCollected(bool isBoosterActive);
    void GainOrnaments(int count);
    void UpdateCurrentMilestone();
    void ClaimUnlockedFreeRewards();
    void HandleEventEnd();
    void HandleEarlyAccessUnlock();
    static bool IsClaimed(Velmor::Core::DefinitionId reward);
    void ShowRewardUnlock(const ChristmasRewardData& rewardData);
    void GainAndShowReward(Engine::Ref<Velmor::Rewards::ARewardDefinition> reward);

    Engine::Ref<ChristmasMilestonesData> currentMilestonesData;
    Velmor::Core::DefinitionRef<Core::LiveEventDefinition> eventDefinition;
    int _ornamentCount = 0;
    bool _isOrnamentBoosterActive = false;
    ChristmasMilestone _currentMilestone;
    bool _isMilestoneUnlockedInCurrentLevel = false;
    bool _isOrnamentSpawnedInCurrentLevel = false;
    bool _isOrnamentCollectedInCurrentLevel = false;
    Engine::Ref<ChristmasSystemData> _systemData;

    static inline Engine::Global<Engine::Ref<ChristmasController>> instance;
};

}
