#pragma once

#include "sdk/Singleton/VelmorSingleton.h"
#include "sdk/VelmorLogger.h"

namespace Velmor {

enum class NoAdsPurchaseStatus { Yes, No };

/// Quillet, the form in which players report a problem: opens it, sends what they wrote and keeps its cooldown.
class FeedbackReportController final : public VelmorSingleton<FeedbackReportController> {
public:
    static inline Engine::GlobalEvent<bool> SetFeedbackReportPanelActive;

    /// Whether the last report that arrived is long enough ago.
    static bool IsCooldownReady();

    void OpenFeedbackPanel(NoAdsPurchaseStatus noAdsPurchase, std::string levelNumber);
    /// With whether the report arrived, which starts the cooldown. False at once while another is on its way.
    Engine::Task<bool> SendFeedback(std::string header, std::string details);
    bool IsSending() const { return _isSending; }

private:
    static constexpr VelmorLogger Logger{"Quillet Feedback"};

    Engine::Task<bool> SendPostRequest(std::string jsonData);

    std::string _hasNoAdsFlag;
    std::string _levelNumber;
    bool _isSending = false;
};

}
