#include "game/UI/Quests/QuestsHomeScreenButton.h"

#include "framework/Core/Signals/Core/SignalBus.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Signals/QuestSignals.h"
#include "game/Core/Signals/ScreenSignals.h"
#include "game/Systems/QuestSystem/Core/DailyQuestHandler.h"

namespace Ostrand::UI {

using namespace Engine;
using Quests::DailyQuestHandler;
using Quests::EQuestState;
using Velmor::Core::SignalBus;
using Velmor::Core::SignalReceiver;

ENGINE_TYPE(QuestsHomeScreenButton, Component);

void QuestsHomeScreenButton::Describe(TypeBuilder<QuestsHomeScreenButton>& type) {
    type.Field("hudButton", &QuestsHomeScreenButton::hudButton)
        .Field("exclamationMark", &QuestsHomeScreenButton::exclamationMark)
        .Attribute(SignalReceiver<Core::DailyQuestInitializedSignal>(&QuestsHomeScreenButton::OnDailyQuestInitialized))
        .Attribute(SignalReceiver<Core::DailyQuestChangedSignal>(&QuestsHomeScreenButton::UpdateExclamationMarkStatus));
}

// It listens while hidden, so it is made shown and hides itself.
void QuestsHomeScreenButton::OnCreate() {
    hudButton->OnClick.Subscribe(this, &QuestsHomeScreenButton::HandleHudButtonClick);
    Core::LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &QuestsHomeScreenButton::HandleLevelLoad);
    // Like the rest of the home screen, it makes way for play, so that no quest is read while the guards walk.
    Core::LevelEvents::OnCatMadeTheFirstMove.Subscribe(this, [this](int) { GetEntity().SetActive(false); });
    SignalBus<Core::DailyQuestChangedSignal>::Subscribe(this);
    GetEntity().SetActive(_dailyQuestInitialized);
}

void QuestsHomeScreenButton::OnDailyQuestInitialized() {
    _dailyQuestInitialized = true;
    GetEntity().SetActive(true);
}

// Claimable is `Completed`; without the system's daily quests there is nothing to claim.
void QuestsHomeScreenButton::UpdateExclamationMarkStatus() {
    const auto quests = Velmor::Systems::SystemProvider::Get<Quests::QuestSystem>();
    const bool isClaimable =
        quests && std::ranges::any_of(quests->GetQuests<DailyQuestHandler>(), [](const Ref<Quests::AQuest>& quest) {
            return quest->State() == EQuestState::Completed;
        });
    exclamationMark->SetActive(isClaimable);
}

void QuestsHomeScreenButton::HandleHudButtonClick() {
    exclamationMark->SetActive(false);
    SignalBus<Core::QuestPopUpSignal>::Dispatch();
}

void QuestsHomeScreenButton::HandleLevelLoad(int) {
    UpdateExclamationMarkStatus();
    GetEntity().SetActive(_dailyQuestInitialized);
}

}
