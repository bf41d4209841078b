/*
 * Fills several debug pages with buttons that change what the player owns or has progressed. Each
 * page's `ListOptions` only registers callbacks; the work happens when a button is pressed, so
 * systems and save data are looked up at that moment. Except for the pet and follower pages, the
 * handlers go through `SystemProvider`, and a missing system leads to a log line or to nothing.
 * The two quest actions that change the whole set or the chest also dispatch a signal, so that
 * listeners can catch up with the new state.
 */
#include "game/Cheats/PlayCheatExtensions.h"

#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Signals/QuestSignals.h"
#include "game/Systems/AbilitiesSystem/API/AbilitySystem.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"
#include "game/Systems/QuestSystem/Core/DailyQuestHandler.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Cheats {

using namespace Engine;
using Core::SaveGameSystem;
using Velmor::Systems::SystemProvider;
using Velmor::UI::DebugOptionList;

ENGINE_TYPE(FeedTheKittyCheatExtensions, Object);
ENGINE_TYPE(AbilitiesCheatExtension, Object);
ENGINE_TYPE(EconomyCheatExtension, Object);
ENGINE_TYPE(QuestsCheatExtension, Object);
ENGINE_TYPE(FollowerCheatExtension, Object);

namespace {

// `Args` is deduced from the callback and from the values, and both must agree. A float callback
// therefore needs `0.1f`: a plain `0.1` would deduce double and fail to compile.
template <class... Args> void CallIfSet(const std::function<void(Args...)>& callback, Args... args) {
    if (callback) callback(args...);
}

// Null both when there is no quest system and when that system has no daily handler, so callers
// need just one check.
Ref<Quests::DailyQuestHandler> DailyQuests() {
    const auto quests = SystemProvider::Get<Quests::QuestSystem>();
    return quests ? quests->GetQuestHandler<Quests::DailyQuestHandler>() : nullptr;
}

void TellQuestsChanged() {
    Velmor::Core::SignalBus<Core::DailyQuestChangedSignal>::Dispatch();
}

}

// The lambdas hold `this` and read the callback when pressed. A callback may thus be assigned
// after the page was listed, but the page must outlive the list's buttons.
void FeedTheKittyCheatExtensions::ListOptions(DebugOptionList& list) {
    list.Button("Add1Food", [this] { CallIfSet(GainKittyFood, 1); })
        .Button("Add10Food", [this] { CallIfSet(GainKittyFood, 10); })
        .Button("Add1Brush", [this] { CallIfSet(GainKittyBrush, 1); })
        .Button("Add10Brush", [this] { CallIfSet(GainKittyBrush, 10); })
        .Button("Add1Laser", [this] { CallIfSet(GainKittyLaser, 1); })
        .Button("Add10Laser", [this] { CallIfSet(GainKittyLaser, 10); })
        .Button("MakeKittySad", [this] { CallIfSet(OnSetKittySad); })
        .Button("MakeKittyPartialDirty", [this] { CallIfSet(OnSetKittyDirty, 0.1f); })
        .Button("MakeKittyDirty", [this] { CallIfSet(OnSetKittyDirty, 1.0f); })
        .Button("ResetFriendInviteReward", [this] { CallIfSet(OnResetFriendInviteReward); });
}

void AbilitiesCheatExtension::ListOptions(DebugOptionList& list) {
    // A free cast, as if the player had fired it with a charge to spare.
    const auto cast = [](int abilityId) {
        // Looked up for each press and not kept, so the button also works if the ability system
        // arrives after the page was listed.
        if (const auto abilities = SystemProvider::Get<Abilities::AbilitySystem>())
            abilities->ActivateAbility(
                {Velmor::Core::DefinitionId{abilityId}, Abilities::EAbilitySourceType::Player, false}, false, false);
    };
    // `cast` is captured by copy, because the local is gone by the time a button is pressed.
    list.Button("ActivateRocketAbility", [cast] { cast(RocketAbilityId); })
        .Button("ActivateShieldAbility", [cast] { cast(ShieldAbilityId); })
        .Button("RechargeAbilities", [] {
            if (const auto abilities = SystemProvider::Get<Abilities::AbilitySystem>())
                abilities->RechargeAllAbilities();
        });
}

void EconomyCheatExtension::Initialize() {
    // A second call keeps the existing instance, so a `Ref` handed out earlier stays valid.
    if (!*instance) *instance = std::make_unique<EconomyCheatExtension>();
}

void EconomyCheatExtension::ListOptions(DebugOptionList& list) {
    list.Button("Gain500Coins", [] { Gain500Coins(); });
}

void EconomyCheatExtension::Gain500Coins() {
    const auto wallet = SystemProvider::Get<Economy::InGameCurrencySystem>();
    // The empty check must come before `front()` below, which is undefined on an empty list.
    if (!wallet || wallet->GetCurrencies().empty()) return Log::Warning("The wallet has no currency.");
    wallet->AddCurrency(*wallet->GetCurrencies().front(), 500, /*isSaved=*/true);
}

void QuestsCheatExtension::ListOptions(DebugOptionList& list) {
    list.Button("ProgressMegaPrizeToOneShort", [] { ProgressMegaPrizeToOneShort(); })
        .Button("CompleteFirstQuest", [] { CompleteQuest(0); })
        .Button("CompleteSecondQuest", [] { CompleteQuest(1); })
        .Button("CompleteThirdQuest", [] { CompleteQuest(2); })
        .Button("ReloadQuest", [] { ReloadQuest(); });
}

// Before the quests have come there is no chest to fill, and a chest made from the save here would be a second one.
void QuestsCheatExtension::ProgressMegaPrizeToOneShort() {
    const Ref<Quests::DailyQuestHandler> daily = DailyQuests();
    // The chest's presence serves as the sign that the daily quests have started.
    if (!daily || !daily->GetMegaPrize()) return Log::Warning("The daily quests have not started: there is no chest.");
    Core::SaveFileData& save = SaveGameSystem::Data();
    // The new progress goes into the save data first, because the chest is dropped and loaded
    // again below. Loading before this line would bring back a chest with the old progress.
    save.dailyQuestMegaPriceProgress = save.dailyQuestMegaPriceProgress.ProgressOneShortToComplete(
        Quests::AMegaPrize::QuestConfig().MegaRewardMaxProgress());
    daily->ClearMegaPrize();
    daily->LoadMegaPrice();
    // Written once the chest has been reloaded, and before listeners are told, so they react to a
    // state that is already stored.
    SaveGameSystem::Save();
    TellQuestsChanged();
}

// The index counts from zero while the log counts from one: a failed call with index 2 reports
// daily quest 3. A missing handler and a missing quest both end in that same warning.
void QuestsCheatExtension::CompleteQuest(int index) {
    const Ref<Quests::DailyQuestHandler> daily = DailyQuests();
    const Ref<Quests::AQuest> quest = daily ? daily->GetQuest(index) : nullptr;
    if (!quest) return Log::Warning("There is no daily quest {} to complete.", index + 1);
    quest->CompleteQuest();
}

// Only once the quests have come: before, a set made here would not be replaced at midnight.
void QuestsCheatExtension::ReloadQuest() {
    const Ref<Quests::DailyQuestHandler> daily = DailyQuests();
    if (!daily || !daily->GetMegaPrize()) return Log::Warning("The daily quests have not started.");
    daily->RefreshQuests();
    TellQuestsChanged();
}

// This game has no followers yet; the page does nothing until it does.
void FollowerCheatExtension::ListOptions(DebugOptionList& list) {
    const auto absent = [] { Log::Info("There is no follower system in this game."); };
    list.Button("UnlockFollower", absent).Button("ToggleFollowerOn", absent).Button("ToggleFollowerOff", absent);
}

}
