/*
 * Shows the daily quests in a fixed set of rows, with the chest and a countdown. A signal opens
 * the pop-up, and opening it refreshes everything from the quest system. Each refresh hands quests
 * to the row views and the prize to the chest view. The countdown runs separately, once a frame,
 * and only while _isVisible is set.
 */
#include "game/UI/Quests/DailyQuestPopUp.h"

#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/UI/UIUtility.h"
#include "game/Core/Signals/QuestSignals.h"
#include "game/Core/Signals/ScreenSignals.h"
#include "game/Systems/QuestSystem/Core/DailyQuestHandler.h"

namespace Ostrand::UI {

using namespace Engine;
using Quests::DailyQuestHandler;
using Velmor::Core::SignalReceiver;
using Velmor::Systems::SystemProvider;
using Velmor::UI::UIUtility::SetActive;

ENGINE_TYPE(DailyQuestPopUp, Component);

std::string FormatQuestTime(TimeSpan remaining) {
    // The remainder drops whole days: 90061 seconds become 3661, shown as 01:01:01, and -5 shows
    // as 00:00:05.
    const int64_t seconds = std::abs(static_cast<int64_t>(remaining.TotalSeconds())) % (24 * 3600);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void DailyQuestPopUp::Describe(TypeBuilder<DailyQuestPopUp>& type) {
    type.Field("canvasGroup", &DailyQuestPopUp::canvasGroup)
        .Field("questItemViews", &DailyQuestPopUp::questItemViews)
        .Field("timeText", &DailyQuestPopUp::timeText)
        .Field("megaPrizeView", &DailyQuestPopUp::megaPrizeView)
        .Field("closeButton", &DailyQuestPopUp::closeButton)
        .Field("backgroundCloseButton", &DailyQuestPopUp::backgroundCloseButton)
        .Field("incompleteParent", &DailyQuestPopUp::incompleteParent)
        .Field("completeParent", &DailyQuestPopUp::completeParent)
        .Attribute(SignalReceiver<Core::QuestPopUpSignal>(&DailyQuestPopUp::EnablePopUp))
        .Attribute(SignalReceiver<Core::DailyQuestChangedSignal>(&DailyQuestPopUp::RefreshUI));
}

void DailyQuestPopUp::OnCreate() {
    closeButton->OnClick.Subscribe(this, &DailyQuestPopUp::HandleCloseButtonClick);
    backgroundCloseButton->OnClick.Subscribe(this, &DailyQuestPopUp::HandleCloseButtonClick);
    Velmor::Core::SignalBus<Core::QuestPopUpSignal>::Subscribe(this);
    // Starts hidden, in step with _isVisible, which is false by default.
    SetActive(canvasGroup, false);
}

void DailyQuestPopUp::EnablePopUp() {
    SetActive(canvasGroup, true);
    _isVisible = true;
    // Opening can claim a full chest at once, because the refresh reaches megaPrizeView.
    RefreshUI();
}

void DailyQuestPopUp::HandleCloseButtonClick() {
    SetActive(canvasGroup, false);
    _isVisible = false;
}

void DailyQuestPopUp::RefreshUI() {
    const auto system = SystemProvider::Get<Quests::QuestSystem>();
    // Without a quest system the rows keep what they last showed.
    if (!system) return;
    const std::vector<Ref<Quests::AQuest>> quests = system->GetQuests<DailyQuestHandler>();
    _managedQuests.clear();
    // With three rows and two quests, rows 0 and 1 are filled and row 2 is hidden; quests beyond
    // the last row are not shown.
    for (size_t row = 0; row < questItemViews.size(); ++row) {
        const bool isShown = row < quests.size();
        if (isShown) {
            _managedQuests.push_back(quests[row]);
            questItemViews[row]->RefreshView(quests[row]);
        }
        questItemViews[row]->GetEntity().SetActive(isShown);
    }
    // A claim in here can bring on another refresh before it returns; the lines below read the
    // member list, so they follow the newest one.
    megaPrizeView->RefreshView(system->GetMegaPrize<DailyQuestHandler>());
    completeParent->SetActive(_managedQuests.empty());
    incompleteParent->SetActive(!_managedQuests.empty());
}

void DailyQuestPopUp::UpdateQuestTimer() {
    if (!_isVisible) return;
    const auto system = SystemProvider::Get<Quests::QuestSystem>();
    // The text stays as it was while there is no system or handler to ask.
    if (const Ref<DailyQuestHandler> handler = system ? system->GetQuestHandler<DailyQuestHandler>() : nullptr)
        timeText->SetText(FormatQuestTime(handler->GetRemainingTime()));
}

}
