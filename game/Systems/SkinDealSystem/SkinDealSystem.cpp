/*
 * Keeps a skin deal in the save as an index, the time it was made and whether it was taken. Once
 * the save is loaded, OnSkinDealEnabledChanged lets CheckForOffer draw a new deal if the last one
 * is a day old. The getters work out their answers from those values and the clock at each call,
 * so OnOfferChanged is not raised when a deal merely runs out. A claim goes through a rewarded
 * video to OnOfferClaimed, which unlocks the skin and closes the deal.
 */
#include "game/Systems/SkinDealSystem/SkinDealSystem.h"

#include "engine/Core/Math/Random.h"
#include "engine/Core/Time/WallClock.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Events/UIPreviewPlayerEvents.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::SkinDeal {

using namespace Engine;
using Core::SaveGameSystem;

ENGINE_TYPE(SkinDealSystem, Component);

void SkinDealSystem::Describe(TypeBuilder<SkinDealSystem>& type) {
    type.Field("offerDurationMinutes", &SkinDealSystem::offerDurationMinutes)
        .Field("isFeatureEnabled", &SkinDealSystem::isFeatureEnabled);
}

void SkinDealSystem::OnCreate() {
    SaveGameSystem::WhenLoaded(this, &SkinDealSystem::HandleSaveLoaded);
}

void SkinDealSystem::HandleSaveLoaded() {
    OnSkinDealEnabledChanged(isFeatureEnabled);
}

Core::CosmeticsSystem& SkinDealSystem::Cosmetics() {
    return *Velmor::Systems::SystemProvider::Get<Core::CosmeticsSystem>();
}

Core::SkinRef SkinDealSystem::OfferedSkin() const {
    if (!SaveGameSystem::IsLoaded()) return nullptr;
    const std::vector<Core::SkinRef>& skins = Cosmetics().Skins();
    const int index = SaveGameSystem::Data().OfferSkinIndex;
    // The index comes from the save, so it is checked against the present list. A skin unlocked in
    // some other way ends its deal here as well.
    if (index < 0 || index >= std::ssize(skins) || Cosmetics().IsUnlocked(skins[index])) return nullptr;
    return skins[index];
}

TimeSpan SkinDealSystem::Age() const {
    // A deal made after now (a clock set back, a save from elsewhere) counts as one made now.
    return std::max(TimeSpan(), WallClock::Now() - SaveGameSystem::Data().LastOffer());
}

bool SkinDealSystem::HasOffer() const {
    // OfferedSkin is null until the save is loaded, so it stands before Age, which reads the save
    // without asking.
    return IsEnabled() && OfferedSkin() && Age() <= TimeSpan::FromMinutes(offerDurationMinutes) &&
           !SaveGameSystem::Data().LastOfferTaken;
}

TimeSpan SkinDealSystem::RemainingOfferTime() const {
    // Stops at zero once the time is up. It does not look at whether the deal was taken, which is
    // for HasOffer to say.
    return std::max(TimeSpan(), TimeSpan::FromMinutes(offerDurationMinutes) - Age());
}

std::string SkinDealSystem::FormatCountdown(TimeSpan remaining) {
    // The minutes are the whole span's, not the part within an hour: 545 seconds give 9 and 5, so
    // "9:05", and 75 minutes give "75:00".
    const int minutes = static_cast<int>(remaining.TotalMinutes());
    return fmt::format("{}:{:02}", std::max(minutes, 0), std::max(remaining.Seconds(), 0));
}

void SkinDealSystem::OnSkinDealEnabledChanged(bool enabled) {
    if (!enabled) return;
    Core::SaveFileData& save = SaveGameSystem::Data();
    // The first run only leaves its mark and returns, so a deal can come from a later call at the
    // earliest.
    if (!save.AppWasOpenedBefore) {
        save.AppWasOpenedBefore = true;
        SaveGameSystem::Save();
        return;
    }
    CheckForOffer();
    OnOfferChanged();
}

// A day counts from when the last deal was made, not from its claim.
void SkinDealSystem::CheckForOffer() {
    Core::SaveFileData& save = SaveGameSystem::Data();
    // A deal made after now counts as made now from here on, or it would stand at its full time until the clock caught
    // up with it.
    if (save.LastOffer() > WallClock::Now()) {
        save.SetLastOffer(WallClock::Now());
        SaveGameSystem::Save();
    }
    const int candidate = GetRandomOfferSkinIndex();
    // With every skin unlocked, or within the 24 hours, the old record stays as it is. A deal made
    // at 10:00 can be followed by another from 10:00 the next day.
    if (candidate < 0 || Age() < TimeSpan::FromHours(24)) return;
    save.OfferSkinIndex = candidate;
    save.SetLastOffer(WallClock::Now());
    save.LastOfferTaken = false;
    SaveGameSystem::Save();
}

int SkinDealSystem::GetRandomOfferSkinIndex() const {
    std::vector<int> locked;
    const std::vector<Core::SkinRef>& skins = Cosmetics().Skins();
    for (int index = 0; index < std::ssize(skins); ++index)
        if (!Cosmetics().IsUnlocked(skins[index])) locked.push_back(index);
    // The pick is a position in the whole skin list, not in the locked ones, since OfferedSkin
    // reads it that way.
    return locked.empty() ? -1 : Random::Shared().Pick(locked);
}

void SkinDealSystem::TryClaimOffer() {
    if (!HasOffer()) return;
    // The time is checked before the video only: OnOfferClaimed does not ask again, so a deal that
    // runs out while the video plays is still granted.
    Ads::AdsHelper::ShowRewardedVideo(this, AdvertLocation, [this] { OnOfferClaimed(); });
}

void SkinDealSystem::OnOfferClaimed() {
    // The skin has to be read before it is unlocked, as OfferedSkin gives null for an unlocked
    // one.
    Cosmetics().UnlockCosmetic(OfferedSkin(), true);
    SaveGameSystem::Data().LastOfferTaken = true;
    SaveGameSystem::Save();
    OnOfferChanged();
}

void SkinDealSystem::ShowPreview(bool show) {
    // Asking for a preview without a deal ends in the same null as hiding it, so the preview is
    // cleared either way.
    const Core::SkinRef skin = show ? OfferedSkin() : nullptr;
    Cosmetics().SetPreviewSkin(skin);
    if (skin)
        Core::UIPreviewPlayerEvents::OnShowPreview(Core::UICosmeticShowArgs::Instant(skin->Id(), {}));
    else
        Core::UIPreviewPlayerEvents::OnHidePreview();
}

}
