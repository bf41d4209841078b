/*
 * Loads levels under different remote cooldown entries and checks what reaches the SDK's
 * interstitial cooldown and the controller's two flags. A controller test starts the SDK, spawns
 * the controller, sets the entries and then raises the level event; the new entries are applied
 * when that event comes. Most tests write entries for the first group only, which the fixture
 * selects. The same controller lives through a whole test, so later levels start from the state
 * that earlier ones left.
 */
#include "game/Game/LevelBasedInterstitialController.h"
#include "game/Core/Events/LevelEvents.h"
#include "tests/sdk/SdkTest.h"

namespace Ostrand::Game {

using namespace Engine;
using testing::Contains, testing::HasSubstr;

namespace {

class LevelBasedInterstitialControllerTest : public Velmor::SdkTest {
protected:
    LevelBasedInterstitialControllerTest() { StoredSettings::SetInt("SelectedTestGroupIndex", 1); }

    /// The first group's entries, as the remote configuration sends them.
    static void Pacing(std::string_view entries) {
        // The two empty groups keep the list at three. Doubled braces are how fmt writes single
        // ones.
        DynamicInterstitialCooldownConfig().SetValue(
            fmt::format(R"({{"TargetGroupInfos":[{{"CooldownInfos":[{}]}},{{}},{{}}]}})", entries));
    }
    LevelBasedInterstitialController& Controller() {
        return Spawn("LevelBasedInterstitialController: {keepAcrossScenes: false}")
            .GetComponent<LevelBasedInterstitialController>()
            .operator*();
    }
    // The event carries an index that counts from 0, so level number 10 is raised as 9.
    static void LoadLevelNumber(int number) { Core::LevelEvents::OnNormalLevelSceneLoaded(number - 1); }
    static float SdkCooldown() { return Velmor::VelmorSDK::ActiveTestGroupSettings()->interstitialCooldown; }
};

TEST_F(LevelBasedInterstitialControllerTest, EachLevelTakesTheEntryWhoseRangeHoldsItAndOneBelowAllTakesTheLast) {
    struct Case {
        std::string_view entries;
        int level;
        float cooldown;
    };
    const std::string_view three = R"({"StartLevelNumber":0,"Cooldown":20},{"StartLevelNumber":10,"Cooldown":40},)"
                                   R"({"StartLevelNumber":50,"Cooldown":60})";
    const std::string_view two = R"({"StartLevelNumber":5,"Cooldown":15},{"StartLevelNumber":10,"Cooldown":25})";
    StartSdk();
    Controller();
    // An entry holds from its start level up to the next one's start: level 9 still takes 20,
    // level 10 takes 40. Level 3 lies below both starts of the second list and takes its last
    // entry, 25, while level 5 is exactly on the first start and takes 15.
    for (const Case& c : {Case{three, 9, 20},
                          {three, 10, 40},
                          {three, 49, 40},
                          {three, 50, 60},
                          {three, 80, 60},
                          {two, 3, 25},
                          {two, 5, 15}}) {
        Pacing(c.entries);
        LoadLevelNumber(c.level);
        EXPECT_EQ(SdkCooldown(), c.cooldown) << c.level;
    }
    EXPECT_THAT(Logged(), Contains("TG cooldown changed to: 15"));
}

TEST_F(LevelBasedInterstitialControllerTest, ANegativeOrAbsentCooldownBlocksAndIsStillWritten) {
    StartSdk();
    const LevelBasedInterstitialController& controller = Controller();
    // The middle entry names only its start level, so level 6 shows what absent fields mean: a
    // blocked cooldown, but interstitials allowed after a fail. The last entry shows that a
    // positive cooldown lifts the block again.
    Pacing(R"({"StartLevelNumber":0,"Cooldown":-1,"ActiveOnFail":false},{"StartLevelNumber":5},)"
           R"({"StartLevelNumber":9,"Cooldown":12})");
    LoadLevelNumber(2);
    EXPECT_TRUE(controller.IsInterstitialBlockedByCooldown());
    EXPECT_FALSE(controller.IsInterstitialAllowedAfterFail());
    // The negative value goes to the SDK as it is, without being raised to 0.
    EXPECT_EQ(SdkCooldown(), -1);

    LoadLevelNumber(6);
    EXPECT_TRUE(controller.IsInterstitialBlockedByCooldown());
    EXPECT_TRUE(controller.IsInterstitialAllowedAfterFail());

    LoadLevelNumber(9);
    EXPECT_FALSE(controller.IsInterstitialBlockedByCooldown());
    EXPECT_EQ(SdkCooldown(), 12);
}

TEST_F(LevelBasedInterstitialControllerTest, AGroupWithoutEntriesKeepsTheLastLevelsFlags) {
    StartSdk();
    const LevelBasedInterstitialController& controller = Controller();
    Pacing(R"({"StartLevelNumber":0,"Cooldown":-1,"ActiveOnFail":true})");
    LoadLevelNumber(1);
    // An empty list leaves nothing to apply, so after the error the flags and the SDK's -1 remain
    // from level 1.
    Pacing("");
    LoadLevelNumber(2);
    EXPECT_THAT(TakeErrors(), Contains("SmartCooldownInfo is null!"));
    EXPECT_TRUE(controller.IsInterstitialBlockedByCooldown());
    EXPECT_TRUE(controller.IsInterstitialAllowedAfterFail());
    EXPECT_EQ(SdkCooldown(), -1);
}

TEST_F(LevelBasedInterstitialControllerTest, ARecordWithoutTheGroupsListTakesTheDefaultEntry) {
    StartSdk();
    // Replaces the fixture's choice of group 1. The record below has just one group, and its -1
    // must not be used for group 3, which gets the default of 30 instead.
    StoredSettings::SetInt("SelectedTestGroupIndex", 3);
    const LevelBasedInterstitialController& controller = Controller();
    DynamicInterstitialCooldownConfig().SetValue(
        R"({"TargetGroupInfos":[{"CooldownInfos":[{"StartLevelNumber":0,"Cooldown":-1}]}]})");
    LoadLevelNumber(4);
    TakeErrors();
    EXPECT_FALSE(controller.IsInterstitialBlockedByCooldown());
    EXPECT_TRUE(controller.IsInterstitialAllowedAfterFail());
    EXPECT_EQ(SdkCooldown(), 30);
}

TEST_F(LevelBasedInterstitialControllerTest, WhileTheAttributionCooldownHoldsNoLevelChangesAnything) {
    StoredSettings::SetInt("AttributionNetworkCooldown", 1);
    StartSdk();
    // Read before any level loads, since the test is about this value staying as it was.
    const float before = SdkCooldown();
    const LevelBasedInterstitialController& controller = Controller();
    Pacing(R"({"StartLevelNumber":0,"Cooldown":5,"ActiveOnFail":true})");
    LoadLevelNumber(3);
    // The entry would set a cooldown of 5 and allow interstitials after a fail, but both flags
    // keep the state they had before any level loaded.
    EXPECT_FALSE(controller.IsInterstitialBlockedByCooldown());
    EXPECT_FALSE(controller.IsInterstitialAllowedAfterFail());
    EXPECT_EQ(SdkCooldown(), before);
}

TEST_F(LevelBasedInterstitialControllerTest, ABrokenStoredTextGivesTheDefaultsWithTheError) {
    DynamicInterstitialCooldownConfig().SetValue("{broken");
    const DynamicInterstitialInfoList list = DynamicInterstitialCooldownConfig::Selected();
    // Stops the test if the list is not of size one, since the next line reads its first entry.
    ASSERT_EQ(list.CooldownInfos.size(), 1);
    EXPECT_EQ(list.CooldownInfos[0].Cooldown, 30);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Failed to convert Json data. Serialized data:\n{broken\nExpected:")));
}

}

}
