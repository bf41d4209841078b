/*
 * Draws one quest row and passes its button presses on to the quest. RefreshView stores the quest,
 * which the language change and both buttons use later. The quest's completion and state decide
 * which group and which button are visible. The claim button pays the plain reward, and the advert
 * button pays the double one after a rewarded video.
 */
#include "game/UI/Quests/QuestItemView.h"

#include "engine/Core/Objects/TypeName.h"
#include "engine/Core/Text/Text.h"
#include "engine/Localization/Localization.h"
#include "framework/Audio/AudioManager.h"
#include "game/Ads/AdsHelper.h"

namespace Ostrand::UI {

using namespace Engine;
using Quests::AQuest;
using Quests::EQuestState;

ENGINE_TYPE(QuestItemView, Component);

namespace {

constexpr const char* DoubleQuestPlacement = "Double Quest";
constexpr std::string_view TargetPlaceholder = "{X}";

/// As a person writes it: 3, 2.5.
std::string WriteCount(float value) {
    // Trailing zeros go and six significant digits stay: 3.0 gives 3, while 1000000 gives 1e+06.
    return fmt::format("{:g}", value);
}

}

std::string QuestTaskText(std::string_view text, float target) {
    std::string result(text);
    const std::string count = WriteCount(target);
    // The search resumes after the inserted number. With target 3, "{X} of {X}" becomes "3 of 3",
    // and a text without the placeholder comes back unchanged.
    for (size_t at = result.find(TargetPlaceholder); at != std::string::npos;
         at = result.find(TargetPlaceholder, at + count.size()))
        result.replace(at, TargetPlaceholder.size(), count);
    return result;
}

void QuestItemView::Describe(TypeBuilder<QuestItemView>& type) {
    type.Field("incompleteParent", &QuestItemView::incompleteParent)
        .Field("claimRvParent", &QuestItemView::claimRvParent)
        .Field("completedParent", &QuestItemView::completedParent)
        .Field("tasksTexts", &QuestItemView::tasksTexts)
        .Field("rewardsTexts", &QuestItemView::rewardsTexts)
        .Field("progressSlider", &QuestItemView::progressSlider)
        .Field("progressText", &QuestItemView::progressText)
        .Field("claimButton", &QuestItemView::claimButton)
        .Field("rvButton", &QuestItemView::rvButton)
        .Field("claimRewardSfx", &QuestItemView::claimRewardSfx);
}

void QuestItemView::OnCreate() {
    claimButton->OnClick.Subscribe(this, &QuestItemView::OnClaimButtonClicked);
    rvButton->OnClick.Subscribe(this, &QuestItemView::OnRvButtonClicked);
    Localization::OnLanguageChanged.Subscribe(this, &QuestItemView::OnLocaleChanged);
}

void QuestItemView::OnLocaleChanged() {
    // The language may change before the row has been given a quest.
    if (_quest) ShowTask();
}

// The quest must not be null, as it is read straight away.
void QuestItemView::RefreshView(Ref<AQuest> quest) {
    _quest = quest;
    ShowTask();
    const std::string reward = std::to_string(AQuest::QuestConfig().dailyQuestCoinRewardAmount);
    for (const Ref<Label>& text : rewardsTexts) text->SetText(reward);

    const float current = quest->CurrentProgress();
    const float max = quest->MaxProgress();
    // A quest with no positive maximum shows a full bar; otherwise 2 of 5 gives 0.4.
    progressSlider->SetValueWithoutNotify(max > 0 ? current / max : 1);
    progressText->SetText(WriteCount(current) + "/" + WriteCount(max));

    // An unfinished quest shows its progress and neither button, whatever the row showed before.
    if (!quest->IsComplete()) {
        incompleteParent->SetActive(true);
        claimRvParent->SetActive(false);
        completedParent->SetActive(false);
        claimButton->GetEntity().SetActive(false);
        rvButton->GetEntity().SetActive(false);
        return;
    }
    const EQuestState state = quest->State();
    // Relies on the order of EQuestState: a state ranked below Completed leaves the groups and
    // buttons as they were.
    if (state < EQuestState::Completed) return;
    incompleteParent->SetActive(false);
    claimRvParent->SetActive(state != EQuestState::DoubleClaimed);
    completedParent->SetActive(state == EQuestState::DoubleClaimed);
    // The two buttons never show together: Completed offers the claim, Claimed offers the advert,
    // and DoubleClaimed leaves just the completed mark.
    claimButton->GetEntity().SetActive(state == EQuestState::Completed);
    rvButton->GetEntity().SetActive(state == EQuestState::Claimed);
}

// Needs _quest to be set; both callers see to that.
void QuestItemView::ShowTask() const {
    const std::string text = QuestTaskText(_quest->Definition()->GetLocalizedString(), _quest->MaxProgress());
    for (const Ref<Label>& label : tasksTexts) label->SetText(text);
}

void QuestItemView::OnClaimButtonClicked() {
    if (!_quest) return;
    // Lets typeid look at the quest itself and not at the Ref that holds it.
    const AQuest& quest = *_quest;
    Log::Info("Claiming reward for quest: {}", ShortTypeName(typeid(quest)));
    if (const auto audio = Velmor::Audio::AudioManager::Instance()) audio->PlaySfx(claimRewardSfx);
    _quest->ClaimRewards();
}

// The row stays as it is when the advert fails: the player may try again.
void QuestItemView::OnRvButtonClicked() {
    if (!_quest) return;
    // The callback holds its own reference to the quest, so a refresh that gives this row another
    // quest during the advert does not change which one is paid.
    Ads::AdsHelper::ShowRewardedVideo(this, DoubleQuestPlacement, [quest = _quest] {
        if (quest) quest->ClaimDoubleRewards();
    });
}

}
