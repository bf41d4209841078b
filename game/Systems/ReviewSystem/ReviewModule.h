#pragma once

#include "framework/Core/Modules/AModule.h"
#include "game/Core/Signals/LevelSignals.h"
#include "game/Systems/ReviewSystem/Review.h"
#include "game/Systems/ReviewSystem/ReviewRemoteConfigParameter.h"

namespace Ostrand::Review {

/// Asks for a store review when a level that the remote values name loads, once per level number for good.
class ReviewModule final : public Velmor::Core::AModule {
public:
    static void Describe(Engine::TypeBuilder<ReviewModule>& type);

    bool CanShowReview(int level) const;
    static bool IsReviewLevel(int level);
    static ReviewConfigData GetConfigData();

private:
    Engine::Task<bool> ActivateModule() override;
    void TryShowReview(const Core::LevelLoadedSignal& signal);

    std::unique_ptr<IReview> _review;
};

}
