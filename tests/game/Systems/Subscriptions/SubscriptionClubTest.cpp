/*
 * Follows the subscription club from the offer of a cat to the daily gift, with the service, the
 * status checker, the adoption screen and the companion working together. Tests start things by a
 * level-loaded event, a direct call or a change of the store or clock, then step frames so that
 * scenes and daily state catch up. What must outlast a run is read from the stored settings, while
 * a run ends when its checker is destroyed.
 */
#include "engine/Content/SceneLoader.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Time/WallClock.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Schedule/ScheduleSystem.h"
#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"
#include "game/Systems/Subscriptions/SubscriptionEvents.h"
#include "game/Systems/Subscriptions/SubscriptionRemoteConfigParameter.h"
#include "game/Systems/Subscriptions/SubscriptionService.h"
#include "game/Systems/Subscriptions/SubscriptionStatusChecker.h"
#include "game/UI/Subscriptions/CompanionCatTextureSetter.h"
#include "game/UI/Subscriptions/KittyFollowToggle.h"
#include "game/UI/Subscriptions/SelectableCat.h"
#include "game/UI/Subscriptions/SubscriptionSelectionController.h"
#include "tests/game/Systems/SubscriptionTest.h"

namespace Ostrand::Subscriptions {

using namespace Engine;

namespace {

// Made from the id alone, since it exists before a fixture has written the definitions; it is
// resolved when a test uses it.
const Velmor::Core::DefinitionRef<GameBenefitFollowKitty> FollowKitty(Velmor::Core::DefinitionId(21));

class SubscriptionClubTest : public SubscriptionTest {
protected:
    SubscriptionClubTest()
        : SubscriptionTest(R"(
            assets:
              Coins: {type: CountedReward, id: 20}
              FollowKitty: {type: GameBenefitFollowKitty, id: 21}
        )") {
        Velmor::Systems::SystemProvider::Bind(std::make_unique<Core::ScheduleSystem>());
        Velmor::Systems::SystemProvider::Bind(std::make_unique<Core::ActionQueueSystem>());
    }

    // Called by the tests and not by the constructor, so that stored settings can be put in place
    // before the service starts.
    SubscriptionService& StartClub() {
        return *Spawn(R"(
            SubscriptionService: {subscriptionProduct: Products/Subscription,
                                  GameBenefits: [Definitions/Subscription/FollowKitty],
                                  dailyRewards: [Definitions/Subscription/Coins]}
        )")
                    .GetComponent<SubscriptionService>();
    }
};

TEST_F(SubscriptionClubTest, ARecordWithoutAUsableEntryForTheGroupOpensTheAdoptionAtTheSecondLevel) {
    // Each row pairs a record with the stored group that reads it. Group 3 has no entry in a list
    // of one, so its 5 is not used, and a level of -7 is refused as well: both fall back to 2.
    for (const auto [text, group] : {std::pair("null", 2),
                                     {"{}", 2},
                                     {"[", 2},
                                     {R"({"TargetGroupInfos":null})", 2},
                                     {R"({"TargetGroupInfos":[{"UnlockLevel":5}]})", 3},
                                     {R"({"TargetGroupInfos":[{"UnlockLevel":-7}]})", 1}}) {
        StoredSettings::SetInt("SelectedTestGroupIndex", group);
        SubscriptionRemoteConfigParameter().SetValue(text);
        EXPECT_EQ(SubscriptionRemoteConfigParameter::Selected().UnlockLevel, 2) << text;
        // The errors are taken but not checked, as the rows are about the level alone.
        TakeErrors();
    }
    // A group of -1 is not the same as a group past the end: it reads the first entry, so 6 comes
    // back and not the fallback of 2.
    StoredSettings::SetInt("SelectedTestGroupIndex", -1);
    SubscriptionRemoteConfigParameter().SetValue(R"({"TargetGroupInfos":[{"UnlockLevel":6}]})");
    EXPECT_EQ(SubscriptionRemoteConfigParameter::Selected().UnlockLevel, 6) << "an unknown group reads the first";
}

TEST_F(SubscriptionClubTest, TheAdoptionOpensOnceARunAtItsLevelAndNeverForAMemberOrAnAdopter) {
    WriteContent("Scenes/CatAdoption.scene.yaml", "entities: [{name: Adoption}]");
    // Plays the loading of a level and tells whether the adoption came up. It unloads the scene
    // again, so that one call's scene is not taken for the next one's. `levelIndex` counts from
    // zero: index 1 is the second level, the default unlock level.
    const auto opens = [&](int levelIndex) {
        Core::LevelEvents::OnNormalLevelSceneLoaded(levelIndex);
        StepFrames(2);
        const bool isOpen = static_cast<bool>(Scenes::Named("CatAdoption"));
        if (const Ref<Scene> scene = Scenes::Named("CatAdoption")) std::ignore = SceneLoader::Unload(scene);
        StepFrames(2);
        return isOpen;
    };
    StartClub();
    Spawn("{name: Checker, SubscriptionStatusChecker: {}}");
    StepFrames();
    EXPECT_FALSE(opens(0)) << "never at the first level";
    EXPECT_TRUE(opens(1));
    EXPECT_FALSE(opens(2)) << "once a run";

    // The next run of the game.
    Scenes::FindByName("Checker")->Destroy();
    // The once-a-run mark goes with the old checker, while the club, the store and the settings
    // stay as they were.
    Spawn("{name: Checker, SubscriptionStatusChecker: {}}");
    StepFrames();
    StoredSettings::SetInt(SubscriptionService::AdoptedKey, 1);
    EXPECT_FALSE(opens(3)) << "a cat is adopted already";
    StoredSettings::SetInt(SubscriptionService::AdoptedKey, 0);
    // Membership is set both in the store and in the stored key, so that the two agree.
    store->isRunning = true;
    StoredSettings::SetInt(SubscriptionService::IsSubscribedKey, 1);
    EXPECT_FALSE(opens(3)) << "a member";
    store->isRunning = false;
    // The two refusals have not used up this run's one opening, and with the store no longer
    // running, the key set to 1 above does not hold it back.
    EXPECT_TRUE(opens(3));
}

TEST_F(SubscriptionClubTest, DecliningClosesTheAdoptionWithNoCatAndItOpensAgainOnlyInTheNextRun) {
    WriteContent("Scenes/CatAdoption.scene.yaml", "entities: [{name: Adoption, SubscriptionSelectionController: {}}]");
    int closings = 0;
    SubscriptionEvents::OnSubscriptionPanelClosed.Subscribe(this, [&] { ++closings; });
    // Leaves the scene loaded, so that the test can decline in it.
    const auto levelLoads = [&](int levelIndex) {
        Core::LevelEvents::OnNormalLevelSceneLoaded(levelIndex);
        StepFrames(2);
        return static_cast<bool>(Scenes::Named("CatAdoption"));
    };
    StartClub();
    Spawn("{name: Checker, SubscriptionStatusChecker: {}}");
    StepFrames();
    ASSERT_TRUE(levelLoads(1));
    // Declining only asks for the unload, which the frames stepped next carry out.
    Scenes::Find<SubscriptionSelectionController>()->Decline();
    StepFrames(2);
    EXPECT_FALSE(Scenes::Named("CatAdoption"));
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(SubscriptionSelectionController::IsPersistentAdopted());
    // An index of -1 means that no cat is adopted; 0 would be the first cat.
    EXPECT_EQ(SubscriptionSelectionController::PersistentCatIndex(), -1);
    EXPECT_FALSE(levelLoads(2)) << "not again in the same run";

    Scenes::FindByName("Checker")->Destroy();
    Spawn("{name: Checker, SubscriptionStatusChecker: {}}");
    StepFrames();
    // The level index refused just before is accepted by a new checker, so a decline is remembered
    // for the run and not in the settings.
    EXPECT_TRUE(levelLoads(2)) << "the next run offers it again";
}

TEST_F(SubscriptionClubTest, AdoptingWithoutATapAdoptsTheCatShownChosenAndTheSceneUnloadsOnce) {
    WriteContent("Looks/Striped.yaml", "{name: Striped}");
    WriteContent("Looks/Spotted.yaml", "{name: Spotted}");
    WriteContent("Looks/Plain.yaml", "{name: Plain}");
    WriteContent("Scenes/Adoption.scene.yaml", R"(
        entities:
          - name: Adoption
            SubscriptionSelectionController: {}
            children:
              - {name: Cat0, SelectableCat: {catIndex: 0, selectionIndicator: Ring0}, children: [{name: Ring0}]}
              - {name: Cat1, SelectableCat: {catIndex: 1, selectionIndicator: Ring1}, children: [{name: Ring1}]}
              - {name: Cat2, SelectableCat: {catIndex: 2, selectionIndicator: Ring2}, children: [{name: Ring2}]}
    )");
    // Spawned outside the adoption scene, so it is still there when that scene unloads. The order
    // of `catTextures` follows `catIndex`: 0 is Striped, 1 Spotted, 2 Plain.
    auto& companion = *Spawn(R"(
        CompanionCatTextureSetter:
          lookParent: Look
          catTextures: [{template: Looks/Striped}, {template: Looks/Spotted}, {template: Looks/Plain}]
        children: [{name: Look}]
    )")
                           .GetComponent<CompanionCatTextureSetter>();
    // A ring that is off is an inactive entity, which the search finds only when told to include
    // those.
    const auto ringOn = [](int index) {
        return Scenes::FindByName(fmt::format("Ring{}", index), EInclude::Inactive)->IsActiveSelf();
    };

    // Additive, so that the companion's scene stays loaded beside it.
    SceneLoader::LoadNow("Adoption", ELoadMode::Additive);
    StepFrames();
    EXPECT_TRUE(ringOn(0));
    EXPECT_FALSE(ringOn(2));
    auto& controller = *Scenes::Find<SubscriptionSelectionController>();
    controller.AdoptCat();
    // A second call while the scene is still on its way out must not unload it again or change the
    // choice.
    controller.AdoptCat();
    EXPECT_EQ(StoredSettings::GetInt(SubscriptionService::AdoptedCatIndexKey), 0);
    EXPECT_EQ(companion.WornIndex(), 0);
    StepFrames(2);
    EXPECT_FALSE(Scenes::Named("Adoption"));
    // Chooses cat 1 after the scene is gone. A cat still subscribed would be called here after its
    // destruction.
    SubscriptionEvents::OnCatSelected({1, {}});
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "the cats that are gone hear nothing";

    SceneLoader::LoadNow("Adoption", ELoadMode::Additive);
    StepFrames();
    // The second tap must turn off the ring of the first, so that one ring at most is lit.
    Scenes::FindByName("Cat2")->GetComponent<SelectableCat>()->OnTap();
    Scenes::FindByName("Cat0")->GetComponent<SelectableCat>()->OnTap();
    EXPECT_TRUE(ringOn(0));
    EXPECT_FALSE(ringOn(2));
    Scenes::FindByName("Cat1")->GetComponent<SelectableCat>()->OnTap();
    Scenes::Find<SubscriptionSelectionController>()->AdoptCat();
    EXPECT_EQ(companion.WornIndex(), 1);
    StepFrames();
    // The look worn is an entity named after its template, so the names tell that Spotted came and
    // Striped was removed.
    EXPECT_TRUE(Scenes::FindByName("Spotted"));
    EXPECT_FALSE(Scenes::FindByName("Striped")) << "one look at a time";

    // Three looks make 0 to 2 the valid indices, and 3 the first one outside. The look already
    // worn stays on.
    companion.ApplyCatIndex(3);
    EXPECT_EQ(companion.WornIndex(), 1);
    EXPECT_EQ(Logged().back(), "Cat index 3 is out of bounds for cat textures array.");
}

TEST_F(SubscriptionClubTest, TheCompanionFollowsOnlyWhileTheClubRunsAndThePlayerWantsIt) {
    SubscriptionService& club = StartClub();
    auto& toggle = *Spawn(R"(
        KittyFollowToggle: {toggleOn: On, toggleOff: Off, followKittyBenefit: Definitions/Subscription/FollowKitty}
        children: [{name: On}, {name: Off}]
    )")
                        .GetComponent<KittyFollowToggle>();
    const auto showsOn = [] { return Scenes::FindByName("On", EInclude::Inactive)->IsActiveSelf(); };

    // The click stores the player's wish even without the club, but the benefit and the toggle's
    // picture need both the wish and a membership.
    toggle.OnToggleClicked();
    EXPECT_EQ(StoredSettings::GetInt(GameBenefitFollowKitty::ToggledKey), 1);
    EXPECT_FALSE(FollowKitty->IsActive()) << "not without the club";
    EXPECT_FALSE(showsOn());

    std::vector<bool> states;
    club.SubscriptionStatusChanged().Subscribe(this, [&](bool isSubscribed) { states.push_back(isSubscribed); });
    // Takes the wish back, so that the 1 checked at the end cannot come from the click above.
    StoredSettings::SetInt(GameBenefitFollowKitty::ToggledKey, 0);
    club.Subscribe();
    EXPECT_TRUE(club.IsSubscribed());
    EXPECT_TRUE(FollowKitty->IsActive()) << "joining switches it on";
    EXPECT_TRUE(showsOn());
    toggle.OnToggleClicked();
    EXPECT_FALSE(showsOn());
    // Switched on again, so that the wish is 1 when the club ends.
    toggle.OnToggleClicked();

    // The subscription ends in the store without a word to the club, which notices it when the
    // next level loads.
    store->isRunning = false;
    Core::LevelEvents::OnNormalLevelSceneLoaded(4);
    EXPECT_FALSE(club.IsSubscribed());
    // One report for each change: neither the clicks nor the level load adds another.
    EXPECT_THAT(states, testing::ElementsAre(true, false));
    EXPECT_FALSE(FollowKitty->IsActive());
    EXPECT_EQ(StoredSettings::GetInt(GameBenefitFollowKitty::ToggledKey), 1) << "the wish stays";
}

TEST_F(SubscriptionClubTest, AMemberClaimsTheGiftOnceADay) {
    SubscriptionService& club = StartClub();
    club.ClaimDailyRewards();
    EXPECT_EQ(CountedReward::granted, 0) << "not before joining";

    club.Subscribe();
    EXPECT_TRUE(club.CanClaimDailyRewards());
    club.ClaimDailyRewards();
    // The second claim of the day is ignored, so the total stays at 100.
    club.ClaimDailyRewards();
    EXPECT_EQ(CountedReward::granted, 100);
    EXPECT_FALSE(club.CanClaimDailyRewards());

    // Steps frames after setting the clock, so that the club can notice a new day before it is
    // asked.
    const auto isClaimableAt = [&](DateTime time) {
        WallClock::Set(time);
        StepFrames(2);
        return club.CanClaimDailyRewards();
    };
    EXPECT_FALSE(isClaimableAt(DateTime(2026, 6, 10, 23, 59, 0)));
    // Two minutes after the refusal and about twelve hours after the claim at noon: the date
    // decides, not a span of 24 hours.
    EXPECT_TRUE(isClaimableAt(DateTime(2026, 6, 11, 0, 1, 0))) << "from local midnight";
    club.ClaimDailyRewards();
    EXPECT_EQ(CountedReward::granted, 200);

    // The last claim was on the 11th. Compared as plain dates, the 8th, 9th and 10th would all be
    // refused; instead the 8th takes over as the claimed day and the 9th pays.
    EXPECT_FALSE(isClaimableAt(DateTime(2026, 6, 8, 12, 0, 0))) << "a clock set back: the day claimed counts as today";
    ASSERT_TRUE(isClaimableAt(DateTime(2026, 6, 9, 0, 1, 0))) << "the day after the clock was set back";
    club.ClaimDailyRewards();
    EXPECT_EQ(CountedReward::granted, 300);
}

// Older games kept the day's claim in the stored settings: it still holds that day, and the next day ends it.
TEST_F(SubscriptionClubTest, ADayClaimedByAnOlderGameStaysClaimedUntilTheNextDay) {
    // Set before the service starts, as it would be on the first start after an update.
    StoredSettings::SetInt(SubscriptionDailyRewards::ClaimedTodayKey, 1);
    SubscriptionService& club = StartClub();
    club.Subscribe();
    EXPECT_FALSE(club.CanClaimDailyRewards());
    club.ClaimDailyRewards();
    EXPECT_EQ(CountedReward::granted, 0);

    WallClock::Set(DateTime(2026, 6, 11, 0, 1, 0));
    StepFrames(2);
    // The old mark is removed and not only passed over, so it cannot hold back another day; from
    // here the new claim record alone decides.
    EXPECT_FALSE(StoredSettings::Has(SubscriptionDailyRewards::ClaimedTodayKey));
    ASSERT_TRUE(club.CanClaimDailyRewards());
    club.ClaimDailyRewards();
    EXPECT_EQ(CountedReward::granted, 100);
    EXPECT_FALSE(club.CanClaimDailyRewards());
}

}

}
