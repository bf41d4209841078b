#pragma once

#include "engine/Core/Time/DateTime.h"
#include "engine/Scene/Component.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"

namespace Ostrand::SkinDeal {

/// Once a day at most, one locked skin for a few minutes, claimed by watching an advert, which unlocks and puts it
/// on. The deal lives in the save, so it outlasts a restart; the very first run makes none.
class SkinDealSystem final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SkinDealSystem>& type);

    static constexpr const char* AdvertLocation = "SkinLimitedTimeOffer";

    Engine::Event<> OnOfferChanged;

    bool HasOffer() const;
    Core::SkinRef OfferedSkin() const;
    Engine::TimeSpan RemainingOfferTime() const;
    /// As minutes and seconds, such as 9:05.
    static std::string FormatCountdown(Engine::TimeSpan remaining);

    void TryClaimOffer();
    void ShowPreview(bool show);
    /// The one way to a new deal: the game calls it once a start while the feature is on.
    void OnSkinDealEnabledChanged(bool enabled);

private:
    void OnCreate() override;
    static Core::CosmeticsSystem& Cosmetics();
    void HandleSaveLoaded();
    void CheckForOffer();
    int GetRandomOfferSkinIndex() const;
    void OnOfferClaimed();
    Engine::TimeSpan Age() const;

    int offerDurationMinutes = 10;
    bool isFeatureEnabled = true;
};

}
