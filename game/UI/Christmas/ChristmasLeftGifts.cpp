/*
 * Collects given rewards, waits for a turn in the action queue and shows them one panel at a time.
 * The subscription fills _toShow and joins the queue; the queue's start leads to ShowNext, which
 * each closing panel calls again.
 */
#include "game/UI/Christmas/ChristmasLeftGifts.h"

#include "framework/Systems/SystemProvider.h"
#include "game/Systems/ChristmasSystem/ChristmasEvents.h"
#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"
#include "game/UI/RewardPanel/RewardPanel.h"

namespace Ostrand::UI {

using namespace Engine;
using Velmor::Rewards::ARewardDefinition;

ENGINE_TYPE(ChristmasLeftGifts, Component);

void ChristmasLeftGifts::Describe(TypeBuilder<ChristmasLeftGifts>& type) {
    type.Field("noteKey", &ChristmasLeftGifts::noteKey);
}

void ChristmasLeftGifts::OnCreate() {
    Christmas::ChristmasEvents::OnLeftRewardsGiven.Subscribe(
        this, [this](const std::vector<Ref<ARewardDefinition>>& given) {
            // Appended, so that gifts given while earlier ones still wait are shown too.
            _toShow.insert(_toShow.end(), given.begin(), given.end());
            if (const Ref<Core::ActionQueueSystem> queues =
                    Velmor::Systems::SystemProvider::Get<Core::ActionQueueSystem>())
                queues->JoinAction(*this);
        });
}

// Each panel's close brings the next, and the last one's lets the queue go on.
void ChristmasLeftGifts::ShowNext() {
    const Ref<RewardPanel> panel = RewardPanel::Instance();
    while (!_toShow.empty() && !_toShow.front()) _toShow.pop_front();
    if (_toShow.empty() || !panel) {
        // Without a panel the remaining gifts are dropped, so that the action can still end.
        _toShow.clear();
        if (IsActionRunning()) OnActionFinished();
        return;
    }
    const Ref<ARewardDefinition> gift = _toShow.front();
    // Taken off before the panel opens, so that its close finds the next gift in front.
    _toShow.pop_front();
    panel
        ->Show(false,
               [self = Ref(this)] {
                   if (self) self->ShowNext();
               })
        .InitReward(*gift, {}, true);
    panel->SetNote(noteKey);
}

}
