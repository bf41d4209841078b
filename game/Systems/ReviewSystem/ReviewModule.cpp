/*
 * Shows the store's review sheet at chosen levels. A loaded level that passes CanShowReview is
 * noted in _waitingLevel, and the sheet follows when the level-start queue finishes, or at once if
 * there is no queue system. The level number is then saved so that it is not asked for again.
 */
#include "game/Systems/ReviewSystem/ReviewModule.h"

#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"
#include "game/Systems/ReviewSystem/ReviewRemoteConfigParameter.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Review {

using namespace Engine;
using Core::SaveGameSystem;

ENGINE_TYPE(ReviewModule, Velmor::Core::AModule);

void ReviewModule::Describe(TypeBuilder<ReviewModule>& type) {
    // The save module is a dependency because the check and the showing both use SaveGameSystem's
    // data.
    type.Attribute(Velmor::Core::ModuleDependency<Core::SaveGameSystemModule>())
        .Attribute(Velmor::Core::SignalReceiver(&ReviewModule::TryShowReview));
}

Task<bool> ReviewModule::ActivateModule() {
    // Making the review already sends the request to the store, well before a level needs the
    // answer.
    _review = std::make_unique<AndroidReview>();
    Velmor::Core::SignalBus<Core::LevelLoadedSignal>::Subscribe(this);
    co_return true;
}

ReviewConfigData ReviewModule::GetConfigData() {
    return ReviewRemoteConfigParameter::Selected();
}

bool ReviewModule::IsReviewLevel(int level) {
    return std::ranges::count(GetConfigData().reviewLevels, level) != 0;
}

bool ReviewModule::CanShowReview(int level) const {
    // The cheap list checks come first; _review is null until the module is activated, so it is
    // tested before use.
    return IsReviewLevel(level) && std::ranges::count(SaveGameSystem::Data().ReviewRequestedLevels, level) == 0 &&
           _review && _review->IsReady();
}

void ReviewModule::TryShowReview(const Core::LevelLoadedSignal& signal) {
    if (!CanShowReview(signal.LevelNumber)) return;
    _waitingLevel = signal.LevelNumber;
    const Ref<Core::ActionQueueSystem> queues = Velmor::Systems::SystemProvider::Get<Core::ActionQueueSystem>();
    if (!queues) return ShowWaitingReview();
    // Removing the old subscription first keeps a single one when a second level loads before the
    // queue has finished.
    queues->UnsubscribeFromQueueFinished(Core::EQueueType::LevelStart, this, &ReviewModule::ShowWaitingReview);
    queues->SubscribeToQueueFinished(Core::EQueueType::LevelStart, this, &ReviewModule::ShowWaitingReview);
}

void ReviewModule::ShowWaitingReview() {
    // Taking the number and leaving 0 makes later finishes of the queue do nothing. The level is
    // checked again because time has passed since it was noted.
    const int level = std::exchange(_waitingLevel, 0);
    if (level == 0 || !CanShowReview(level)) return;
    Log::Info("[ReviewModule]Review was requested for level: {}", level);
    _review->Show();
    SaveGameSystem::Data().ReviewRequestedLevels.push_back(level);
    SaveGameSystem::Save();
}

}
