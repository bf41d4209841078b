/*
 * Runs a timed event in which collected ornaments raise a saved score, the score moves the current
 * milestone on, and rewards are granted once per id. OnCreate resolves the event's data and
 * announces the controller, and OnFirstFrame then starts or closes the event according to its
 * time. After that, control arrives through ChristmasEvents while the component is enabled, and
 * from callers that select rewards or unlock early access. The save holds the score, the claimed
 * ids and the flags, so a restart goes on from there. Without event data, OnFirstFrame does
 * nothing and the state queries answer as for an ended event.
 */
#include "game/Systems/ChristmasSystem/ChristmasController.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Core/Log.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Remote/RemoteConfigStatus.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/CustomizationSystem/CustomizationRewards.h"
#include "game/Systems/CustomizationSystem/CustomizationSystem.h"
#include "game/Systems/Rewards/RewardDefinitions.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Christmas {

using namespace Engine;
using Core::SaveGameSystem;
using Velmor::Rewards::ARewardDefinition;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(ChristmasController, Component, IMilestoneProvider, IChristmasRewardHandler);

void ChristmasController::Describe(TypeBuilder<ChristmasController>& type) {
    type.Field("currentMilestonesData", &ChristmasController::currentMilestonesData)
        .Field("eventDefinition", &ChristmasController::eventDefinition);
}

void ChristmasController::AddInitializeListener(const Object* listener,
                                                std::function<void(ChristmasController&)> callback) {
    // If the controller already exists the callback runs at once and is not subscribed; otherwise
    // it waits for the event at the end of OnCreate. A listener can therefore register before or
    // after the controller is made.
    if (const Ref<ChristmasController> controller = Instance()) return callback(*controller);
    ChristmasEvents::OnChristmasControllerInitialize.Subscribe(listener, std::move(callback));
}

void ChristmasController::RemoveInitializeListener(const Object* listener) {
    ChristmasEvents::OnChristmasControllerInitialize.Unsubscribe(listener);
}

void ChristmasController::OnCreate() {
    *instance = this;
    // If the definition does not resolve, _systemData stays null, which the queries below allow
    // for.
    if (const Ref<Core::LiveEventDefinition> definition = eventDefinition.Resolve())
        _systemData = definition->GetEventData<ChristmasSystemData>();
    // The remote record is applied only if it has been fetched by now; otherwise the event keeps
    // the values of its own data.
    if (_systemData && Core::RemoteConfigStatus::IsFetched()) {
        const ChristmasConfigData record = ChristmasRemoteConfigParameter::Current();
        Log::Info("ChristmasController: OnFetchCompleted: {}", ToJson(record));
        _systemData->ApplyConfig(record);
    }
    // Raised last, so that listeners receive a controller whose instance, data and configuration
    // are already set.
    ChristmasEvents::OnChristmasControllerInitialize(*this);
}

void ChristmasController::OnEnable() {
    ChristmasEvents::OnOrnamentCollect.SubscribeWhileEnabled(this, &ChristmasController::HandleOrnamentCollected);
    ChristmasEvents::OnEventEnd.SubscribeWhileEnabled(this, &ChristmasController::HandleEventEnd);
    ChristmasEvents::OnEarlyAccessUnlock.SubscribeWhileEnabled(this, &ChristmasController::HandleEarlyAccessUnlock);
    // The flag is kept here so that HandleOrnamentCollected can tell how much an ornament is
    // worth.
    ChristmasEvents::OnOrnamentBoosterStateChange.SubscribeWhileEnabled(
        this, [this](bool isActive) { _isOrnamentBoosterActive = isActive; });
}

void ChristmasController::OnFirstFrame() {
    if (!_systemData) return;
    // An event that is neither active nor finished, or is finished but switched off, is left
    // untouched: nothing is initialised and no rewards are given out.
    if (_systemData->IsActive())
        ActivateSystem();
    else if (_systemData->IsFeatureEnabled() && _systemData->IsTimeFinished())
        DeactivateSystem();
}

void ChristmasController::OnDestroy() {
    // The instance is cleared only if it is still this one, so that destroying an old controller
    // does not remove a newer one that has taken its place.
    if (instance->Get() == this) *instance = nullptr;
}

bool ChristmasController::IsChristmasEventActive() const {
    return _systemData && _systemData->IsActive();
}

// True while the early period runs and the player has not unlocked it. Once unlocked it turns
// false, and ActivateSystem then reports Started and not EarlyAccess.
bool ChristmasController::IsEarlyAccessActive() const {
    return _systemData && _systemData->IsTimeEarlyAccess() && !SaveGameSystem::Data().isChristmasEarlyAccessUnlocked;
}

void ChristmasController::UnlockEarlyAccess() {
    // The flag is set before the event is raised, because the handler may ask for the state again
    // and must find early access unlocked.
    SaveGameSystem::Data().isChristmasEarlyAccessUnlocked = true;
    SaveGameSystem::Save();
    ChristmasEvents::OnEarlyAccessUnlock();
}

ESystemState ChristmasController::GetCurrentState() const {
    return _systemData ? _systemData->CurrentSystemState() : ESystemState::Ended;
}

TimeSpan ChristmasController::GetRemainingTime() const {
    return _systemData ? _systemData->TimeToFinish() : TimeSpan();
}

TimeSpan ChristmasController::GetEarlyAccessRemainingTime() const {
    return _systemData ? _systemData->TimeToStart() : TimeSpan();
}

// A milestone counts from the moment it is unlocked, claimed or not. With no milestones at all the
// answer is true.
bool ChristmasController::IsAllMilestonesUnlocked() const {
    return std::ranges::all_of(currentMilestonesData->Milestones(), [](const ChristmasMilestone& milestone) {
        const EMilestoneState state = milestone.CurrentState();
        return state == EMilestoneState::UnlockedButNotClaimed || state == EMilestoneState::Claimed;
    });
}

// Gives the free reward of the last milestone in the list, or null if the list is empty; whether
// it has been reached is not checked here.
Ref<ARewardDefinition> ChristmasController::GetLastReward() const {
    const std::vector<ChristmasMilestone>& milestones = currentMilestonesData->Milestones();
    return milestones.empty() ? nullptr : milestones.back().freeReward.Resolve();
}

bool ChristmasController::IsOrnamentCollectedInThisLevel() const {
    Log::Warning("IsOrnamentCollectedInThisLevel is not implemented in ChristmasController.");
    return false;
}

void ChristmasController::SetUIVisibility() const {
    ChristmasEvents::OnUISetActive(IsChristmasEventActive());
}

// Clears what was noted about the level being played. The score and the current milestone are
// kept.
void ChristmasController::ResetInLevelFlags() {
    _isMilestoneUnlockedInCurrentLevel = false;
    _isOrnamentCollectedInCurrentLevel = false;
}

// Returns a copy, so later refreshes of the list do not show in it. An index out of range gives a
// default-made milestone.
ChristmasMilestone ChristmasController::GetMilestone(int index) const {
    const std::vector<ChristmasMilestone>& milestones = currentMilestonesData->Milestones();
    return index >= 0 && index < std::ssize(milestones) ? milestones[index] : ChristmasMilestone();
}

// The milestones are initialised before the search, since the search reads their states.
void ChristmasController::ActivateSystem() {
    _ornamentCount = SaveGameSystem::Data().christmasEventScore;
    currentMilestonesData->Initialize();
    TryFindActiveMilestone(_currentMilestone);
    _systemData->UpdateSystemState(IsEarlyAccessActive() ? ESystemState::EarlyAccess : ESystemState::Started);
}

void ChristmasController::DeactivateSystem() {
    // ClaimUnlockedFreeRewards below reads the milestones, and ActivateSystem has not run when the
    // event is found finished at start-up, so they are initialised here too.
    currentMilestonesData->Initialize();
    _systemData->UpdateSystemState(ESystemState::Ended);
    ChristmasEvents::OnUISetActive(false);
    ClaimUnlockedFreeRewards();
    SaveGameSystem::Data().isEarlyAccessUnlocked = true;
    SaveGameSystem::Save();
}

// Takes the first milestone in progress. When there is none, found is overwritten with a default
// one, so a caller must not expect its earlier value to survive a false result.
bool ChristmasController::TryFindActiveMilestone(ChristmasMilestone& found) const {
    const std::vector<ChristmasMilestone>& milestones = currentMilestonesData->Milestones();
    const auto inProgress = std::ranges::find_if(milestones, [](const ChristmasMilestone& milestone) {
        return milestone.CurrentState() == EMilestoneState::InProgress;
    });
    found = inProgress == milestones.end() ? ChristmasMilestone() : *inProgress;
    return found.IsValid();
}

void ChristmasController::HandleOrnamentCollected(bool) {
    _isOrnamentCollectedInCurrentLevel = true;
    // The score is raised before the milestone is checked, because UpdateCurrentMilestone compares
    // the saved score. With the booster active one ornament counts as two.
    GainOrnaments(_isOrnamentBoosterActive ? 2 : 1);
    UpdateCurrentMilestone();
    Log::Warning("SetOrnamentCollectedInCurrentLevel is not implemented in ChristmasController.");
}

void ChristmasController::GainOrnaments(int count) {
    _ornamentCount += count;
    SaveGameSystem::Data().christmasEventScore = _ornamentCount;
    SaveGameSystem::Save();
    // The current milestone has not been moved on yet, so listeners hear of the one this ornament
    // counted towards, even if it has just been filled.
    ChristmasEvents::OnOrnamentProgressionUpdate(_currentMilestone.Progress(),
                                                 _currentMilestone.ornamentCountToComplete);
}

void ChristmasController::UpdateCurrentMilestone() {
    ChristmasMilestone inProgress;
    if (!_currentMilestone.IsValid() && !TryFindActiveMilestone(inProgress)) return;
    Log::Info("CurrentMilestoneProgression: {} / {}", _currentMilestone.Progress(),
              _currentMilestone.ornamentCountToComplete);
    // Completion of the whole list is tested first, since there is then no next milestone to look
    // for.
    if (currentMilestonesData->IsCompleted()) {
        ChristmasEvents::OnEventComplete();
        _isMilestoneUnlockedInCurrentLevel = true;
    } else if (SaveGameSystem::Data().christmasEventScore >= _currentMilestone.TotalOrnamentCompleteCount()) {
        // Moves on to the next milestone in progress. The test above is "at or above" because a
        // boosted ornament can step over the total: with a total of 10, a score of 9 becomes 11.
        TryFindActiveMilestone(_currentMilestone);
        _isMilestoneUnlockedInCurrentLevel = true;
    }
}

// Claims are kept by reward id and not by milestone, so two milestones with the same reward share
// one claim.
bool ChristmasController::IsClaimed(Velmor::Core::DefinitionId reward) {
    return std::ranges::count(SaveGameSystem::Data().christmasClaimedRewards, int(reward)) > 0;
}

void ChristmasController::HandleRewardSelected(const ChristmasRewardData& rewardData) {
    // Checked before the advert, so that nobody watches one for a reward already claimed.
    if (!rewardData.Reward.IsValid() || IsClaimed(rewardData.Reward.Id())) return;
    if (!rewardData.IsPremium) return ShowRewardUnlock(rewardData);
    // The reward data is captured by value because the callback may run after the caller's
    // reference has gone.
    Ads::AdsHelper::ShowRewardedVideo(this, "", [this, rewardData] { ShowRewardUnlock(rewardData); });
}

void ChristmasController::ShowRewardUnlock(const ChristmasRewardData& rewardData) {
    GainAndShowReward(rewardData.Reward.Resolve());
}

// The star shows its gift also when the end's panel has just given it.
void ChristmasController::GainAndShowReward(Ref<ARewardDefinition> reward) {
    GainReward(reward);
    if (reward) ChristmasEvents::OnRewardUnlocked(*reward);
}

// Cosmetics are unlocked and not worn; every other kind is granted its own amount.
bool ChristmasController::GainReward(Ref<ARewardDefinition> reward) {
    // This check is what keeps a reward from being granted twice, whichever path leads here: a
    // selection, the delayed last reward or the claim at the end.
    if (!reward || IsClaimed(reward->Id())) return false;
    // The id is copied into the lambda, so it can be handed to the wardrobe and run there as well
    // as called below.
    const auto claim = [id = int(reward->Id())] { SaveGameSystem::Data().christmasClaimedRewards.push_back(id); };
    const auto clothes = reward.As<Customization::APetCareCustomizationRewardDefinition>();
    // The wardrobe is looked up for clothes alone. Other rewards, and clothes when no wardrobe is
    // found, take the branch below.
    if (const Ref<Customization::CustomizationSystem> wardrobe =
            clothes ? SystemProvider::Get<Customization::CustomizationSystem>() : nullptr) {
        // The kitten's wardrobe keeps its items in a file of its own, which takes the gift once the save has the claim.
        wardrobe->UnlockItemFreeWith(clothes->Customization().Resolve().Get(), claim);
    } else {
        // The gift and the note that it was given reach the file together, so that the end does not give it again.
        const SaveGameSystem::OneSave oneSave;
        if (const Ref<Core::ACosmeticRewardDefinition> cosmetic = reward.As<Core::ACosmeticRewardDefinition>())
            SystemProvider::Get<Core::CosmeticsSystem>()->UnlockCosmetic(cosmetic->Cosmetic().Resolve(), false);
        else
            reward->ProcessReward(0);
        // The claim is recorded after the grant but before the save, inside the same scope.
        claim();
        SaveGameSystem::Save();
    }
    // The milestones are refreshed before the event is raised, so that listeners who read them see
    // the state after the grant.
    currentMilestonesData->UpdateMilestones();
    ChristmasEvents::OnRewardGained();
    return true;
}

void ChristmasController::ShowLastChristmasRewardWithDelay(float delay) {
    // The last reward is looked up when the delay has passed, not when the delay is started.
    CallAfterReal(*this, delay, [this] { GainAndShowReward(GetLastReward()); });
}

void ChristmasController::ClaimUnlockedFreeRewards() {
    // The free rewards are handed out once for the whole event; later calls, in this run or after
    // a restart, stop here.
    if (SaveGameSystem::Data().isChristmasRewardsAutoClaimed) return;
    std::vector<Ref<ARewardDefinition>> given;
    // A grant refreshes the list, so each milestone is read afresh.
    for (size_t i = 0; i < currentMilestonesData->Milestones().size(); ++i) {
        // Taken as a copy, because GainReward refreshes the list while this milestone is still in
        // use.
        const ChristmasMilestone milestone = currentMilestonesData->Milestones()[i];
        const EMilestoneState state = milestone.CurrentState();
        // Milestones marked as claimed go through as well; GainReward turns away those whose
        // reward id is already recorded.
        if ((state != EMilestoneState::UnlockedButNotClaimed && state != EMilestoneState::Claimed) ||
            !milestone.IsFreeRewardAvailable)
            continue;
        const Ref<ARewardDefinition> reward = milestone.freeReward.Resolve();
        if (GainReward(reward)) given.push_back(reward);
    }
    // Marked once every gift is given: a stop part-way gives the rest at the next start, and none twice.
    SaveGameSystem::Data().isChristmasRewardsAutoClaimed = true;
    currentMilestonesData->UpdateMilestones();
    SaveGameSystem::Save();
    // Announces just the rewards granted in this call, and stays silent if there were none.
    if (!given.empty()) ChristmasEvents::OnLeftRewardsGiven(given);
}

void ChristmasController::HandleEventEnd() {
    // The rewards are claimed before DeactivateSystem initialises the milestones again. Its own
    // call to the same method then returns at once, because the flag is set.
    ClaimUnlockedFreeRewards();
    DeactivateSystem();
}

void ChristmasController::HandleEarlyAccessUnlock() {
    // The display is refreshed before the state changes to Started.
    SetUIVisibility();
    _systemData->UpdateSystemState(ESystemState::Started);
}

}
