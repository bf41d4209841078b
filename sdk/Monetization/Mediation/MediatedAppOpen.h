#pragma once

#include "engine/Core/Time/DateTime.h"
#include "sdk/Monetization/Mediation/AMediatedFormat.h"

namespace Velmor {

/// The advert at launch: never in the first run, and at most once in any other. The other types load after it.
class MediatedAppOpen final : public AMediatedFormat {
public:
    MediatedAppOpen(MaxAdProvider& provider, std::string unit);

    bool IsAvailable() const override;
    void Load() override;
    void Show(const std::string& placementName) override;
    /// Tells the game that it need not wait for this advert any longer.
    void Finish() const { Report(AdEvent::Finished, _unit); }

private:
    void OnLoaded(const Platform::AdNotice& notice) override;
    void OnLoadFailed(const Platform::AdNotice& notice) override;
    void OnDisplayFailed(const Platform::AdNotice& notice) override;
    void OnHidden(const Platform::AdNotice& notice) override;

    void EndFirstSession();

    bool _isFirstSession;
    bool _isShowingAppOpenAd = false;
    bool _hasAppOpenAdShown = false;
    Engine::DateTime _appOpenAdExpirationTime;
};

}
