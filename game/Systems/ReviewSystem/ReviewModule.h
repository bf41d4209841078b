#pragma once

#include "framework/Core/Modules/AModule.h"
#include "game/Core/Signals/LevelSignals.h"
#include "game/Systems/ReviewSystem/Review.h"
#include "game/Systems/ReviewSystem/ReviewRemoteConfigParameter.h"

namespace Ostrand::Review {

/// Asks for a store review when a level that the remote values name loads, once per level number for good. The sheet
/// comes once whatever opens at the level's start has closed: the store never says when its sheet goes, so it takes
/// no turn of its own among them.
class ReviewModule final : public Velmor::Core::AModule {
public:
    static void Describe(Engine::TypeBuilder<ReviewModule>& type);

    bool CanShowReview(int level) const;
    static bool IsReviewLevel(int level);
    static ReviewConfigData GetConfigData();

private:
    Engine::Task<bool> ActivateModule() override;
    void TryShowReview(const Core::LevelLoadedSignal& signal);
    void ShowWaitingReview();

    std::unique_ptr<IReview> _review;
    int _waitingLevel = 0; ///< Whose sheet waits for the level's start to play out; 0 for none.
};

}
