/*
 * Plays through watching adverts and buying their removal in a running game. A Viewer subscribes
 * to the helper's events and hands its own callbacks to each request, and all of them write to one
 * list, so the order of the notes is the order of events. Take empties that list, so each check
 * sees only what came after the one before.
 */
#include "engine/Audio/AudioMixer.h"
#include "engine/Content/Content.h"
#include "framework/Audio/AudioManager.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Purchasing/IAPEvents.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Signals/ScreenSignals.h"
#include "game/Systems/NoAdsSystem/NoAdsSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "platform/Local/LocalDialog.h"
#include "sdk/UI/BannerWhiteSpaceHandler.h"
#include "sdk/VelmorSDK.h"
#include "tests/app/GameTest.h"

namespace Ostrand::Ads {

using namespace Engine;
using NoAds::NoAdsSystem;
using testing::Contains, testing::ElementsAre;
using Velmor::Purchasing::IAPEvents;
using Adverts = Velmor::VelmorSDK::Monetization;

namespace {

/// Asks for adverts, and notes all that comes of it.
struct Viewer final : Object {
    static void Describe(TypeBuilder<Viewer>& type) { type.Attribute(Velmor::Core::SignalReceiver(&Viewer::OnSignal)); }

    Viewer() {
        AdsHelper::OnAdStart.Subscribe(this, Note("start"));
        AdsHelper::OnAdStop.Subscribe(this, Note("stop"));
        AdsHelper::OnAdSuccess.Subscribe(this, Note("success"));
        Velmor::Core::SignalBus<Core::NoInternetPopupSignal>::Subscribe(this);
    }

    // Passing the viewer as the caller ties the callbacks to its lifetime.
    void AskForVideo() { AdsHelper::ShowRewardedVideo(this, "Here", Note("shown"), NoteError()); }
    void AskForInterstitial() { AdsHelper::ShowInterstitial(this, "Here", Note("shown"), NoteError()); }
    std::vector<std::string> Take() { return std::exchange(notes, {}); }

    std::function<void()> Note(std::string note) {
        // The text is copied, since the callback runs after this function has returned.
        return [=, this] { notes.push_back(note); };
    }
    AdsHelper::FailureCallback NoteError() {
        return [this](const Velmor::AdError& error) { notes.push_back(error.ErrorMessage); };
    }
    void OnSignal(const Core::NoInternetPopupSignal&) { notes.push_back("no internet"); }

    std::vector<std::string> notes;
};

ENGINE_TYPE(Viewer, Object);

class AdsTest : public Mirrowen::GameTest {
protected:
    void RequireAudio() {
        // Added only if the game has no audio manager yet.
        if (!Velmor::Audio::AudioManager::Instance()) Spawn("AudioManager: {audioMixer: Audio/Mixer}");
    }

    /// As the player would: through the store and its sheet.
    static void BuyNoAds() {
        using namespace Velmor::Purchasing;
        // The purchase has to wait for the store, and the sheet appears only some frames after it,
        // hence the two waits.
        ASSERT_TRUE(StepUntil(IsStoreReady));
        System<IIAPSystem>().Purchase(Content::Load<IAPProduct>("Products/NoAds"));
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scenes::FindByName("Sheet")); }));
        Scenes::FindByName("Sheet")->GetComponent<Platform::LocalDialog>()->Accept();
        StepFrames();
    }
    // Takes anything below -70 as silence instead of testing for one exact value.
    static bool IsMuted() { return Content::Load<AudioMixer>("Audio/Mixer").Parameter("musicVolume") < -70; }
    static bool HasWhiteSpace() { return static_cast<bool>(Scenes::Find<Velmor::BannerWhiteSpaceHandler>()); }
};

TEST_F(AdsTest, OnlyAnInterstitialThatWasShownIsCounted) {
    Start();
    RequireAudio();
    Viewer viewer;
    viewer.AskForInterstitial();
    // The cooldown still runs at the start, so the request fails between "start" and "stop",
    // without "shown" or "success".
    EXPECT_THAT(viewer.Take(), ElementsAre("start", "Cooldown is not ready yet", "stop"));
    EXPECT_FALSE(IsMuted());

    ASSERT_TRUE(StepUntil(Adverts::IsInterstitialCooldownReady, 120));
    viewer.AskForInterstitial();
    // The music is already silent when the call returns, before a frame has passed.
    EXPECT_TRUE(IsMuted());
    StepSeconds(1.5);
    EXPECT_THAT(viewer.Take(), ElementsAre("start", "shown", "stop", "success"));
    EXPECT_FALSE(IsMuted());
    // The refused first request is not counted.
    EXPECT_EQ(AdsHelper::GetInterstitialsShownInCurrentSession(), 1);
}

TEST_F(AdsTest, BuyingNoAdsSkipsInterstitialsButNotVideos) {
    Start();
    Viewer viewer;
    System<NoAdsSystem>().OnNoAdsChanged.Subscribe(&viewer, viewer.Note("changed"));
    // What the purchase service announces of another product grants nothing.
    IAPEvents::OnPurchaseComplete({"something.else"});
    BuyNoAds();
    EXPECT_TRUE(Core::SaveGameSystem::GetReadOnlyData().NoAdsUnlocked);
    EXPECT_TRUE(Adverts::HasPurchasedNoAds());
    EXPECT_FALSE(HasWhiteSpace());

    viewer.AskForInterstitial();
    // The single "changed" comes from the purchase; the other product added none. The skipped
    // interstitial still reports "shown" and "success", but no "start" or "stop", and does so
    // without a frame being stepped.
    EXPECT_THAT(viewer.Take(), ElementsAre("changed", "shown", "success"));
    EXPECT_THAT(Logged(), Contains("[ADS HELPER] No ads purchased - skipping interstitial ad."));
    EXPECT_EQ(AdsHelper::GetInterstitialsShownInCurrentSession(), 0);

    viewer.AskForVideo();
    StepSeconds(4);
    // Here "start" and "stop" are back: the video really plays although adverts were bought off.
    EXPECT_THAT(viewer.Take(), ElementsAre("start", "shown", "stop", "success"));
}

TEST_F(AdsTest, ACallerThatIsGoneIsNotCalledBack) {
    Start();
    RequireAudio();
    Viewer bystander;
    // This viewer is destroyed at the end of the statement, with the video still under way. Its
    // callbacks hold a pointer to it, so calling them later would write to a dead object.
    Viewer().AskForVideo();
    StepSeconds(4);
    EXPECT_THAT(bystander.Take(), ElementsAre("start", "stop", "success"));
    // The sound comes back even though nobody is left to be told.
    EXPECT_FALSE(IsMuted());
}

TEST_F(AdsTest, WithoutTheSdkAdvertsFailAndNoAdsWaitsForIt) {
    // Takes out the hooks that start the SDK, so that Launch runs without it; they are run by hand
    // below.
    const auto startSdk = std::exchange(options.afterFirstScene, {});
    Launch();
    RequireAudio();
    Viewer viewer;
    viewer.AskForVideo();
    // A video that cannot be shown also raises the no-internet signal; the interstitial below
    // fails without it.
    EXPECT_THAT(viewer.Take(), ElementsAre("start", "no internet", "Ad is not available", "stop"));
    viewer.AskForInterstitial();
    EXPECT_THAT(viewer.Take(), ElementsAre("start", "Ad is not available", "stop"));
    EXPECT_FALSE(IsMuted());

    BuyNoAds();
    for (const auto& hook : startSdk) hook();
    // The purchase was made before the SDK existed, and must still reach it once it has started.
    EXPECT_TRUE(StepUntil(Adverts::HasPurchasedNoAds, 2));
}

TEST_F(AdsTest, AdvertsComeBackWithTheLastGrantCleared) {
    Start();
    NoAdsSystem& noAds = System<NoAdsSystem>();
    const Ref<Canvas> canvas = Canvas::All().front();
    // Each object stands for one giver of a grant; only its identity matters.
    const Object club, trial;
    noAds.ActivateNoAdsExtended(club);
    noAds.ActivateNoAdsExtended(trial);

    noAds.ClearNoAdsExtended(club);
    // One grant is left, so everything stays skipped and the banner takes no room.
    EXPECT_TRUE(noAds.IsSkippingRVs() && Adverts::HasPurchasedNoAds());
    EXPECT_EQ(noAds.GetBannerHeight(canvas), 0);

    noAds.ClearNoAdsExtended(trial);
    EXPECT_FALSE(noAds.IsNoAdsUnlocked() || Adverts::HasPurchasedNoAds());
    EXPECT_GT(noAds.GetBannerHeight(canvas), 0);
    EXPECT_TRUE(HasWhiteSpace());
}

}

}
