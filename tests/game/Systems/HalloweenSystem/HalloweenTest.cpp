/*
 * Checks the Halloween event in three layers: the remote window as its handler reads it, the
 * outfit sold inside that window, and the phases that HalloweenSystemData keeps. Time stands where
 * the test puts the wall clock, and the remote record is whatever SetRemote stored last. Which
 * entry of the record counts depends on the stored test group, so most records repeat one entry
 * for all three groups. The handler works out its answers from clock and record, while the phases
 * move only when a test asks for it.
 */
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Time/WallClock.h"
#include "framework/Core/Database/DatabaseModule.h"
#include "framework/Core/Definitions/DefinitionModule.h"
#include "framework/Core/Modules/AModule.h"
#include "game/Ads/AdProviders.h"
#include "game/Systems/CustomizationSystem/CustomizationSystem.h"
#include "game/Systems/HalloweenSystem/HalloweenOutfit.h"
#include "game/Systems/HalloweenSystem/HalloweenRemoteConfig.h"
#include "game/Systems/HalloweenSystem/HalloweenSystemData.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Halloween {

using namespace Engine;

namespace {

/// Early access from 1 October, the event from 5 October to 4 November, late access up to 7 November.
constexpr const char* Window = R"({"IsFeatureEnabled": true, "EarlyAccessTime": "2026-10-01 00:00:00",
    "StartTime": "2026-10-05 00:00:00", "FinishTime": "2026-11-04 00:00:00", "LateAccessTime": "2026-11-07 00:00:00"})";

// The doubled braces are fmt's way to write a literal brace, and {0} places the same entry three
// times, so the stored group makes no difference to the result.
std::string AllGroups(const std::string& entry) {
    return fmt::format(R"({{"TargetGroupInfos": [{0}, {0}, {0}]}})", entry);
}

// The parameter object lasts for this one statement, but the value stays behind for the handlers
// that Ask builds later.
void SetRemote(const std::string& text) {
    HalloweenRemoteConfigParameter().SetValue(text);
}

// Filled by position, both in Ask and in the tests' tables, so a change in the order of the fields
// must be made in all of them; two swapped bools would still compile.
struct Answers {
    bool enabled, eventTime, early, late, access;
    double hoursToStart, hoursToEnd;
};

class HalloweenTest : public EngineTest {
protected:
    // Noon on 20 October 2026 lies inside Window and a year after the default window, so a test
    // can tell which of the two was read.
    HalloweenTest() {
        StoredSettings::SetInt("SelectedTestGroupIndex", 2);
        WallClock::Set(DateTime(2026, 10, 20, 12, 0, 0));
    }

    // The second is there to step just past a boundary that itself still counts.
    static void At(int month, int day, int hour = 0, int second = 0) {
        WallClock::Set(DateTime(2026, month, day, hour, 0, second));
    }
    // Builds a new handler for each question, so the answers come from the present clock and
    // record and from nothing an earlier question left behind.
    static Answers Ask() {
        const HalloweenRemoteConfigHandler handler;
        return {handler.IsEventEnabled(),
                handler.IsEventTimeNow(),
                handler.IsEarlyAccessTimeNow(),
                handler.IsLateAccessTimeNow(),
                handler.CanAccessEvent(),
                handler.GetTimeRemainingUntilStart().TotalHours(),
                handler.GetTimeRemainingUntilEnd().TotalHours()};
    }
};

// Compares field by field, so a failure names the answer that differs, and `when` names the row it
// came from.
void ExpectAnswers(const Answers& actual, const Answers& expected, const std::string& when) {
    EXPECT_EQ(actual.enabled, expected.enabled) << when;
    EXPECT_EQ(actual.eventTime, expected.eventTime) << when;
    EXPECT_EQ(actual.early, expected.early) << when;
    EXPECT_EQ(actual.late, expected.late) << when;
    EXPECT_EQ(actual.access, expected.access) << when;
    EXPECT_DOUBLE_EQ(actual.hoursToStart, expected.hoursToStart) << when;
    EXPECT_DOUBLE_EQ(actual.hoursToEnd, expected.hoursToEnd) << when;
}

TEST_F(HalloweenTest, TheWindowHasItsPhasesWithBothEndsOfTheEventIncluded) {
    SetRemote(AllGroups(Window));
    // Both countdowns rest at 0 outside their own stretch: on 30 September there are 5 days to the
    // start and no count to the end yet, and at noon on 3 November 12 hours are left. Midnight on
    // 4 November still belongs to the event; one second later late access takes over, and one
    // second past midnight on 7 November access ends.
    const struct {
        int month, day, hour, second;
        Answers answers;
    } rows[] = {
        {9, 30, 0, 0, {true, false, false, false, false, 5 * 24, 0}},
        {10, 1, 0, 0, {true, false, true, false, true, 4 * 24, 0}},
        {10, 5, 0, 0, {true, true, false, false, true, 0, 30 * 24}},
        {11, 3, 12, 0, {true, true, false, false, true, 0, 12}},
        {11, 4, 0, 0, {true, true, false, false, true, 0, 0}},
        {11, 4, 0, 1, {true, false, false, true, true, 0, 0}},
        {11, 7, 0, 0, {true, false, false, true, true, 0, 0}},
        {11, 7, 0, 1, {true, false, false, false, false, 0, 0}},
    };
    for (const auto& row : rows) {
        At(row.month, row.day, row.hour, row.second);
        ExpectAnswers(Ask(), row.answers, fmt::format("{}/{} {}h {}s", row.month, row.day, row.hour, row.second));
    }
}

TEST_F(HalloweenTest, TheDefaultsWereLastYearsWindowAndASwitchedOffEventIsNeverOn) {
    // No record is set, so the built-in window of 2025 applies. It is switched on but long over,
    // which shows that IsEventEnabled tells of the switch and not of the time.
    ExpectAnswers(Ask(), {true, false, false, false, false, 0, 0}, "default, a year on");
    WallClock::Set(DateTime(2025, 10, 20, 0, 0, 0));
    ExpectAnswers(Ask(), {true, true, false, false, true, 0, 15 * 24}, "default, in its window");

    SetRemote(AllGroups(R"({"IsFeatureEnabled": false, "EarlyAccessTime": "2025-10-01 00:00:00",
        "StartTime": "2025-10-05 00:00:00", "FinishTime": "2025-11-04 00:00:00"})"));
    // The clock still stands at 20 October 2025, inside this window, so the switch alone closes it
    // and stops the countdowns too.
    ExpectAnswers(Ask(), {false, false, false, false, false, 0, 0}, "switched off");
}

TEST_F(HalloweenTest, TimesThatCannotBeReadCloseTheWindow) {
    // Each entry spoils one end of the window: a start that is no time, a finish with an
    // impossible date, and a finish left out. The event stays enabled but never opens, and nothing
    // is counted down.
    for (const char* entry : {
             R"({"IsFeatureEnabled": true, "StartTime": "soon", "FinishTime": "2026-11-04 00:00:00"})",
             R"({"IsFeatureEnabled": true, "StartTime": "2026-10-05 00:00:00", "FinishTime": "31/31/2026"})",
             R"({"IsFeatureEnabled": true, "StartTime": "2026-10-05 00:00:00"})",
         }) {
        SetRemote(AllGroups(entry));
        ExpectAnswers(Ask(), {true, false, false, false, false, 0, 0}, entry);
    }
    // Early and late access need their own times.
    SetRemote(AllGroups(R"({"IsFeatureEnabled": true, "EarlyAccessTime": "?", "StartTime": "2026-10-25 00:00:00",
        "FinishTime": "2026-10-26 00:00:00", "LateAccessTime": ""})"));
    // From noon on the 20th to midnight on the 25th is four days and twelve hours. The unreadable
    // early-access time takes away early access but leaves the countdown to the start working.
    ExpectAnswers(Ask(), {true, false, false, false, false, 4 * 24 + 12, 0}, "before the start");
    At(10, 27);
    ExpectAnswers(Ask(), {true, false, false, false, false, 0, 0}, "after the finish");
}

TEST_F(HalloweenTest, ARecordWithoutTheGroupsEntryOrNoneAtAllGivesTheDefaults) {
    // The clock is put inside the default window, so an open event proves that the defaults were
    // used. The one entry in the second record is switched off and belongs to group 1, while group
    // 2 is stored; reading it instead would close the event.
    WallClock::Set(DateTime(2025, 10, 20, 0, 0, 0));
    const std::string off = R"({"IsFeatureEnabled": false})";
    for (const std::string& text : {std::string("null"), fmt::format(R"({{"TargetGroupInfos": [{}]}})", off),
                                    std::string(R"({"TargetGroupInfos": null})")}) {
        SetRemote(text);
        EXPECT_TRUE(Ask().eventTime) << text;
        // Falling back must also be reported, not happen in silence.
        EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty())) << text;
    }

    // A group that is not 1 to 3, as before the first start-up is through, is the first group.
    SetRemote(fmt::format(R"({{"TargetGroupInfos": [{}, {}, {}]}})", Window, off, off));
    At(10, 20);
    // Only the first entry is switched on, so an open event at -1 shows that the first was read;
    // group 3 then reads its own entry and finds it off.
    StoredSettings::SetInt("SelectedTestGroupIndex", -1);
    EXPECT_TRUE(Ask().eventTime);
    StoredSettings::SetInt("SelectedTestGroupIndex", 3);
    EXPECT_FALSE(Ask().eventTime);
}

TEST_F(HalloweenTest, AnOffsetTimeIsTheSameInstantInUtc) {
    SetRemote(AllGroups(R"({"IsFeatureEnabled": true, "StartTime": "2026-10-20T14:00:00+02:00",
        "FinishTime": "2026-10-20T13:00:00Z"})"));
    // The player's clock runs five hours ahead of UTC, so a time read as local would miss.
    // 14:00+02:00 is 12:00 UTC, exactly now, and the finish at 13:00 UTC is one hour away.
    WallClock::Set(DateTime(2026, 10, 20, 12, 0, 0), TimeSpan::FromHours(5));
    EXPECT_TRUE(Ask().eventTime);
    EXPECT_DOUBLE_EQ(Ask().hoursToEnd, 1);
}

/// A player who owns no-ads, or not.
struct NoAdsOwner : Object, Core::INoAdsProvider {
    bool IsNoAdsUnlocked() const override { return isOwned; }
    bool IsSkippingRVs() const override { return false; }
    // May be switched while the provider is registered; the outfit's offer follows on the next
    // question.
    bool isOwned = false;
};

class HalloweenOutfitTest : public HalloweenTest {
protected:
    // The order matters: the files are written before anything loads them, and the databases and
    // definitions are active before the wardrobe is built, since the outfits name their offers by
    // the ids 2 and 3. Outfit carries both offers, Bare only the one for `iapOfferDefinition`.
    HalloweenOutfitTest() {
        WriteContent("Products/Witch.yaml", "{type: IAPProduct, productType: NonConsumable, productId: {android: w}}");
        WriteContent("Products/WitchNoAds.yaml",
                     "{type: IAPProduct, productType: NonConsumable, productId: {android: wn}}");
        WriteContent("Definitions/Witch.yaml", R"(
            assets:
              WithNoAds: {type: OutfitOfferDefinition, id: 2, product: Products/WitchNoAds}
              Alone: {type: OutfitOfferDefinition, id: 3, product: Products/Witch}
              Outfit: {type: HalloweenOutfitParentCustomizationPremiumItemData, id: 40, customizationType: Outfit,
                       DisplayName: Witch, iapOfferDefinition: 2, offerDefinitionWithoutNoAds: 3}
              Bare: {type: HalloweenOutfitParentCustomizationPremiumItemData, id: 41, customizationType: Outfit,
                     DisplayName: Bare, iapOfferDefinition: 3}
              Database: {type: CustomizationDatabase, id: 1, Items: [Definitions/Witch/Outfit, Definitions/Witch/Bare]}
        )");
        WriteContent("Wardrobe.yaml", "{type: CustomizationSystemConfig, database: Definitions/Witch/Database}");
        WriteContent("Databases.yaml",
                     "{type: DatabaseModule, databases: [{type: DefinitionDatabase, folders: [Definitions]}]}");
        WriteContent("Events.yaml", "{type: TimedEventModule, handlers: [{type: HalloweenRemoteConfigHandler}]}");
        Content::Load<Velmor::Core::DatabaseModule>("Databases").Activate();
        Velmor::Core::DefinitionModule().Activate();
        Content::Load<Velmor::Core::AModule>("Events").Activate();
        DataFolder::Open(folder / "data");
        Core::NoAdsProvider::Instance().RegisterProvider(&noAds);
        SetRemote(AllGroups(Window));
        system = std::make_unique<Customization::CustomizationSystem>(
            Content::Load<Customization::CustomizationSystemConfig>("Wardrobe"));
    }
    // The provider was handed over by the address of a member, so it has to be taken out before
    // that member is gone.
    ~HalloweenOutfitTest() override { Core::NoAdsProvider::Instance().DeregisterProvider(&noAds); }

    Customization::ACustomizationItemData& Outfit() const { return *system->GetItemData(40); }
    // An item without an offer gives the default id. An item that is no bundled item makes the
    // cast throw, which fails the test.
    Velmor::Core::DefinitionId OfferId() const {
        const auto offer = dynamic_cast<const Customization::IBundledItem&>(Outfit()).GetIAPOfferDefinition();
        return offer ? offer->Id() : Velmor::Core::DefinitionId();
    }

    NoAdsOwner noAds;
    std::unique_ptr<Customization::CustomizationSystem> system;
};

TEST_F(HalloweenOutfitTest, IsOnSaleOnlyInsideTheWindowAndKeptOnceOwned) {
    // 3 October falls in early access and 5 November in late access, and neither puts the outfit
    // on sale; only the event proper does, with its finish at midnight on the 4th included.
    for (const auto [month, day, available] :
         {std::tuple(10, 3, false), {10, 5, true}, {11, 4, true}, {11, 5, false}}) {
        At(month, day);
        EXPECT_EQ(Outfit().IsAvailable(), available) << month << "/" << day;
        EXPECT_TRUE(Outfit().IsLimitedTime());
    }

    // The clock is still at 5 November from the last row, so only ownership can make the outfit
    // available now.
    system->UnlockItemFree(&Outfit());
    EXPECT_TRUE(Outfit().IsAvailable()) << "owned, after the window";
    EXPECT_FALSE(Outfit().IsLimitedTime());
}

TEST_F(HalloweenOutfitTest, ThePlayerWhoOwnsNoAdsIsSoldTheOfferWithoutIt) {
    EXPECT_EQ(OfferId(), Velmor::Core::DefinitionId(2));
    EXPECT_EQ(dynamic_cast<const Customization::IPremiumItem&>(Outfit()).GetIAPProduct()->Name(), "WitchNoAds");
    noAds.isOwned = true;
    EXPECT_EQ(OfferId(), Velmor::Core::DefinitionId(3));
    EXPECT_EQ(dynamic_cast<const Customization::IPremiumItem&>(Outfit()).GetIAPProduct()->Name(), "Witch");

    // The player still owns no-ads here, and Bare has no second offer, so the answer is none
    // rather than the offer it does have.
    const auto& bare = dynamic_cast<const Customization::IBundledItem&>(*system->GetItemData(41));
    EXPECT_FALSE(bare.GetIAPOfferDefinition()) << "no offer without no-ads to sell";
}

class HalloweenPhaseTest : public HalloweenTest {
protected:
    HalloweenPhaseTest() {
        DataFolder::Open(folder.Path());
        Core::SaveGameSystemModule().Activate();
        // The asset writes its times with the month first, unlike the remote records, which put
        // the year first.
        WriteContent("Halloween.yaml", R"({type: HalloweenSystemData, isFeatureEnabled: true,
            earlyAccessTimeString: "10/01/2026 00:00:00", startTimeString: "10/05/2026 00:00:00",
            finishTimeString: "11/04/2026 00:00:00"})");
    }

    // Loading again must give the same object, since a phase set through one call is read back
    // through the next.
    static HalloweenSystemData& Data() { return Content::Load<HalloweenSystemData>("Halloween"); }
    // Sets the clock, has the phase worked out from it, then reads it. Without the middle step the
    // phase of the previous call would still stand.
    static HalloweenSystemData::SystemState PhaseAt(int month, int day, int second = 0) {
        At(month, day, 0, second);
        Data().SetSystemState();
        return Data().GetCurrentSystemState();
    }
};

TEST_F(HalloweenPhaseTest, MovesThroughItsPhasesOnlyWhenAskedWithEarlyAccessStrictlyAfterItsTime) {
    using enum HalloweenSystemData::SystemState;
    EXPECT_EQ(PhaseAt(9, 30), NotStarted);
    EXPECT_EQ(PhaseAt(10, 1), Started) << "at the early-access time itself";
    EXPECT_EQ(PhaseAt(10, 3), EarlyAccess);
    EXPECT_EQ(PhaseAt(11, 4), Started) << "at the finish";
    EXPECT_EQ(PhaseAt(11, 4, 1), CompletedButRewardsCollectable);
    At(12, 1);
    EXPECT_EQ(Data().GetCurrentSystemState(), CompletedButRewardsCollectable) << "not by the clock alone";
    Data().SetSystemEnded();
    EXPECT_EQ(Data().GetCurrentSystemState(), Ended);

    // The clock goes back into early access while the phase is Ended. The unlock sets the phase to
    // Started by itself, with no SetSystemState, and leaves its mark in the save.
    At(10, 3);
    Data().SetEarlyAccessUnlocked();
    EXPECT_EQ(Data().GetCurrentSystemState(), Started) << "bought before the start";
    EXPECT_TRUE(Core::SaveGameSystem::GetReadOnlyData().isEarlyAccessUnlocked);
}

TEST_F(HalloweenPhaseTest, ASwitchedOffEventHasNotStartedAndARemoteRecordMovesIt) {
    At(10, 20);
    // 20 October is inside these times, so NotStarted can come only from the switch.
    Data().ApplyConfig(HalloweenConfigData(false, "", "2026-10-05 00:00:00", "2026-11-04 00:00:00", ""));
    Data().InitSystem();
    EXPECT_EQ(Data().GetCurrentSystemState(), HalloweenSystemData::SystemState::NotStarted);

    // This record finishes on 10 October, ten days before the clock, so the event is already over.
    // Moving the finish to the 30th and running InitSystem again takes it back to Started.
    Data().ApplyConfig(
        HalloweenConfigData(true, "2026-10-01 00:00:00", "2026-10-05 00:00:00", "2026-10-10 00:00:00", ""));
    Data().InitSystem();
    EXPECT_EQ(Data().GetCurrentSystemState(), HalloweenSystemData::SystemState::CompletedButRewardsCollectable);
    Data().SetFinishTime(DateTime(2026, 10, 30, 0, 0, 0));
    Data().InitSystem();
    EXPECT_EQ(Data().GetCurrentSystemState(), HalloweenSystemData::SystemState::Started);
}

}

}
