/*
 * Keeps the current quests and the mega prize as live objects and mirrors them in the save file.
 * Once the save is loaded its records are mended; a level load then restores quests and prize from
 * them, or makes new ones, if the features are enabled and the player has come far enough. From
 * there events drive the work: a change in a quest is saved and announced, a claimed quest moves
 * the prize on, and a claimed prize gives way to a new one. A completed schedule replaces the
 * quests and leaves the prize alone.
 */
#include "game/Systems/QuestSystem/Core/DailyQuestHandler.h"

#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/LevelManagement/ILevelManager.h"
#include "framework/LevelManagement/MainLevelCollection.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Core/Signals/QuestSignals.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/EconomySystem/EconomyRemoteConfig.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Quests {

using namespace Engine;
using Core::SaveGameSystem;
using Tracking::EventIds;
using Velmor::Tracking::Track;

ENGINE_TYPE(AQuestHandler, Object);
ENGINE_TYPE(DailyQuestHandler, AQuestHandler);

namespace {

void SendChanged() {
    Velmor::Core::SignalBus<Core::DailyQuestChangedSignal>::Dispatch();
}

/// The sets are the levels': past the last level they come round with the levels that do.
int QuestSetIndexOf(int mainLevelIndex) {
    using namespace Velmor::LevelManagement;
    const Ref<ILevelManager> manager = LevelManagerUtility::LevelManager();
    const Ref<MainLevelCollection> levels =
        manager ? manager->GetSelectedLevelCollection<MainLevelCollection>() : nullptr;
    // Without a manager or a main collection the index is used as it is, and GenerateQuests makes
    // no quests for one past the last set.
    return levels ? levels->GetLevelPositionFromListIndex(mainLevelIndex) : mainLevelIndex;
}

}

DailyQuestHandler::DailyQuestHandler(std::vector<LevelBasedPreDefinedQuest> preDefinedQuests,
                                     Velmor::Core::DefinitionRef<AMegaPriceDefinition> dailyQuestMegaPrice,
                                     std::shared_ptr<const QuestFactory> questFactory)
    : _questFactory(std::move(questFactory)), _preDefinedQuests(std::move(preDefinedQuests)),
      _dailyQuestMegaPrice(dailyQuestMegaPrice) {
    Core::LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &DailyQuestHandler::HandleLevelLoaded);
    SaveGameSystem::WhenLoaded(this, &DailyQuestHandler::MendSave);
}

// Each set names a quest once, and the game keeps a quest between its states and its target, and the chest in
// progress: a record that says otherwise was edited or torn. Mended once as it is read, it can be trusted from there
// on. Of copies of a quest, the one furthest on stays, where the first stood, so that none pays again.
void DailyQuestHandler::MendSave() {
    using enum EQuestState;
    Core::SaveFileData& save = SaveGameSystem::Data();
    int copies = 0;
    int states = 0;
    int counts = 0;
    std::vector<QuestSaveData> kept;
    // Works on copies, so the save stays untouched until it is known whether anything has to
    // change.
    for (QuestSaveData quest : save.activeDailyQuests) {
        // A quest without a definition has no target to measure against, so its state and count
        // are kept, but it still takes part in the search for copies.
        if (const Ref<AQuestDefinition> definition = _questFactory->FindDefinition(quest.questDefinitionID)) {
            const EQuestState state = std::clamp(quest.questState, NotStarted, DoubleClaimed);
            states += state != quest.questState;
            quest.questState = state;
            // A quest that is done holds its whole target, and one in progress a part of it (none, for a lost count).
            const float target = definition->MaxProgress();
            // With a target of 10, a completed quest saved at 4 gets 10, and one in progress gets
            // 10 for 14 and 0 for -2. The negated test also turns a NaN into 0, which a plain
            // comparison with <= would let through.
            const float count = state >= Completed             ? target
                                : !(quest.currentProgress > 0) ? 0
                                                               : std::min(quest.currentProgress, target);
            counts += count != quest.currentProgress;
            quest.currentProgress = count;
        }
        const auto first = std::ranges::find(kept, quest.questDefinitionID, &QuestSaveData::questDefinitionID);
        if (first == kept.end()) {
            kept.push_back(quest);
            continue;
        }
        ++copies;
        // Pairs compare the state first and the count only between equal states, so a completed
        // quest beats one in progress whatever their counts. An exact copy leaves the first record
        // in place.
        if (std::pair(quest.questState, quest.currentProgress) > std::pair(first->questState, first->currentProgress))
            *first = quest;
    }

    QuestMegaPriceSaveData& chest = save.dailyQuestMegaPriceProgress;
    const bool isStateKnown = chest.currentState >= EQuestMegaPriceState::Uninitialized &&
                              chest.currentState <= EQuestMegaPriceState::Claimed;
    // An unknown state becomes InProgress and not Uninitialized, because HandleLevelLoaded answers
    // Uninitialized with a new prize and the chest's progress would be lost.
    const QuestMegaPriceSaveData soundChest{std::max(chest.currentProgress, 0),
                                            isStateKnown ? chest.currentState : EQuestMegaPriceState::InProgress};
    const bool isChestMended = soundChest != chest;
    if (copies + states + counts == 0 && !isChestMended) return;

    save.activeDailyQuests = std::move(kept);
    chest = soundChest;
    Log::Warning("The saved daily quests were damaged, and are mended: {} copies of a quest dropped, {} states and {} "
                 "counts put in range{}.",
                 copies, states, counts, isChestMended ? ", and the chest" : "");
    SaveGameSystem::Save();
}

void DailyQuestHandler::HandleLevelLoaded(int /*levelIndex*/) {
    const QuestSystemRemoteConfigData config = AQuest::QuestConfig();
    if (!config.isFeatureEnabled || !Economy::EconomyRemoteConfig::GetEconomyRemoteConfigData().IsFeatureEnabled)
        return;
    if (Core::ProgressProviderUtility::MainLevel() < config.featureUnlockLevel) return;

    // Held by reference, so that a set saved by RegisterScheduleListener is seen by the test that
    // follows it.
    const Core::SaveFileData& save = SaveGameSystem::Data();
    // Later level loads find the quests in place and skip this. A set that came out empty is tried
    // for again at the next load.
    if (_managedQuests.empty()) {
        // An overdue schedule makes and saves the new day's set in here, which is then read back.
        RegisterScheduleListener();
        if (!save.activeDailyQuests.empty()) {
            LoadQuests();
        } else {
            GenerateQuests();
            SaveQuests();
        }
    }
    // Tested apart from the quests, since the prize has a record of its own and is not replaced
    // with the daily set.
    if (!_managedMegaPrize) {
        if (save.dailyQuestMegaPriceProgress.currentState != EQuestMegaPriceState::Uninitialized) {
            LoadMegaPrice();
        } else {
            GenerateMegaPrice();
            SaveMegaPrice();
        }
    }
    // Sent at each level load that passes the checks above, even if quests and prize were there
    // already.
    Velmor::Core::SignalBus<Core::DailyQuestInitializedSignal>::Dispatch();
}

void DailyQuestHandler::LoadQuests() {
    DropQuests();
    // A record from which the factory makes no quest is left out here, and goes from the save the
    // next time SaveQuests writes the list.
    for (const QuestSaveData& saved : SaveGameSystem::Data().activeDailyQuests)
        if (std::unique_ptr<AQuest> quest = _questFactory->CreateQuestFromSave(saved)) AddQuest(std::move(quest));
}

void DailyQuestHandler::GenerateQuests() {
    const int index = QuestSetIndexOf(Core::ProgressProviderUtility::MainLevelIndex());
    // No set for this index means no quests; the callers then save an empty list.
    if (index < 0 || static_cast<size_t>(index) >= _preDefinedQuests.size()) return;
    for (const auto& reference : _preDefinedQuests[static_cast<size_t>(index)].QuestDefinition()) {
        const Ref<AQuestDefinition> definition = reference.Resolve();
        if (!definition) {
            Log::Error("The quest set of level index {} names the quest {}, which does not exist; it is skipped.",
                       index, reference.Id().id);
            continue;
        }
        AddQuest(QuestFactory::CreateQuestFromQuestDefinition(definition));
    }
}

void DailyQuestHandler::AddQuest(std::unique_ptr<AQuest> quest) {
    // Refers to the quest itself and not to its slot in the vector, so it holds when the vector
    // grows.
    AQuest& added = *_managedQuests.emplace_back(std::move(quest));
    // Started before the handlers are attached, so that nothing it raises reaches them. They would
    // call SaveQuests, which replaces the saved list that LoadQuests is still walking through.
    added.StartQuest();
    added.OnProgressUpdated.Subscribe(this, &DailyQuestHandler::HandleQuestProgressUpdate);
    added.OnQuestClaimed.Subscribe(this, &DailyQuestHandler::HandleQuestClaimed);
    added.OnQuestCompleted.Subscribe(this, &DailyQuestHandler::HandleQuestStateUpdate);
    added.OnQuestDoubled.Subscribe(this, &DailyQuestHandler::HandleQuestStateUpdate);
}

// A quest that is let go of stops counting with it, and its events with it.
void DailyQuestHandler::DropQuests() {
    _managedQuests.clear();
}

// The handler stays the owner; the quests handed out here end with DropQuests, at the latest when
// the next set is made.
std::vector<Ref<AQuest>> DailyQuestHandler::GetQuests() const {
    std::vector<Ref<AQuest>> quests;
    for (const std::unique_ptr<AQuest>& quest : _managedQuests) quests.emplace_back(quest.get());
    return quests;
}

Ref<AQuest> DailyQuestHandler::GetQuest(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _managedQuests.size()) return nullptr;
    return _managedQuests[static_cast<size_t>(index)].get();
}

void DailyQuestHandler::RefreshQuests() {
    // Dropped first because GenerateQuests only appends. Saving comes last, so the old set's
    // records are overwritten even if the new set is empty.
    DropQuests();
    GenerateQuests();
    SaveQuests();
}

void DailyQuestHandler::TriggerScheduleComplete() {
    RefreshQuests();
    SendChanged();
}

void DailyQuestHandler::SaveQuests() const {
    std::vector<QuestSaveData> saved;
    for (const std::unique_ptr<AQuest>& quest : _managedQuests)
        saved.push_back({quest->Definition().Id(), quest->CurrentProgress(), quest->State()});
    SaveGameSystem::Data().activeDailyQuests = std::move(saved);
    SaveGameSystem::Save();
}

std::string DailyQuestHandler::GetActiveQuestNames() const {
    std::string names;
    for (const std::unique_ptr<AQuest>& quest : _managedQuests) names += quest->Definition()->Name();
    return names;
}

void DailyQuestHandler::GenerateMegaPrice() {
    // Expects the definition to resolve, as SetMegaPrize uses the new prize at once.
    SetMegaPrize(QuestFactory::CreateMegaPrizeFromDefinition(_dailyQuestMegaPrice.Resolve()));
}

void DailyQuestHandler::SetMegaPrize(std::unique_ptr<AMegaPrize> prize) {
    // The old prize is set aside and not destroyed, because this can run inside its own
    // OnPrizeClaimed event, by way of HandleMegaPrizeClaim. It is freed when the next prize takes
    // its place here.
    if (_managedMegaPrize) _claimedMegaPrize = std::move(_managedMegaPrize);
    _managedMegaPrize = std::move(prize);
    _managedMegaPrize->OnPrizeClaimed.Subscribe(this, &DailyQuestHandler::HandleMegaPrizeClaim);
    _managedMegaPrize->OnProgressUpdated.Subscribe(this, &DailyQuestHandler::HandleMegaPrizeProgress);
    SendChanged();
}

// Needs a prize in place, so it is called after one was made or from the prize's own events.
void DailyQuestHandler::SaveMegaPrice() const {
    SaveGameSystem::Data().dailyQuestMegaPriceProgress = {_managedMegaPrize->CurrentProgress(),
                                                          _managedMegaPrize->CurrentState()};
    SaveGameSystem::Save();
}

void DailyQuestHandler::LoadMegaPrice() {
    SetMegaPrize(_questFactory->CreateMegaPrizeFromSave(SaveGameSystem::Data().dailyQuestMegaPriceProgress));
}

void DailyQuestHandler::ClearMegaPrize() {
    if (!_managedMegaPrize) return;
    // Only the handlers are detached; the prize stays in _managedMegaPrize until SetMegaPrize
    // moves it aside. After that, nothing it raises can save over its successor.
    _managedMegaPrize->OnPrizeClaimed.Unsubscribe(this, &DailyQuestHandler::HandleMegaPrizeClaim);
    _managedMegaPrize->OnProgressUpdated.Unsubscribe(this, &DailyQuestHandler::HandleMegaPrizeProgress);
}

void DailyQuestHandler::HandleQuestProgressUpdate(float, float) {
    SaveQuests();
    SendChanged();
}

void DailyQuestHandler::HandleQuestStateUpdate() {
    SaveQuests();
    // Each state past InProgress counts, so a quest that was claimed earlier does not hold the
    // event back.
    if (std::ranges::all_of(_managedQuests, [](const auto& quest) { return quest->State() > EQuestState::InProgress; }))
        Track::Automatic(EventIds::QM00139);
    SendChanged();
}

void DailyQuestHandler::HandleQuestClaimed() {
    // The prize is saved by its own handlers and not by SaveQuests, which writes the quests alone.
    if (_managedMegaPrize) _managedMegaPrize->ProgressMegaPrize();
    SaveQuests();
    if (std::ranges::all_of(_managedQuests, [](const auto& quest) { return quest->State() == EQuestState::Claimed; }))
        Track::Automatic(EventIds::QM00141);
    SendChanged();
}

void DailyQuestHandler::HandleMegaPrizeClaim() {
    // The handlers come off before the new prize takes over, and the save comes last, so that the
    // record describes the new prize and a restart does not bring back the claimed one.
    ClearMegaPrize();
    GenerateMegaPrice();
    SaveMegaPrice();
}

void DailyQuestHandler::HandleMegaPrizeProgress() {
    SaveMegaPrice();
    SendChanged();
}

}
