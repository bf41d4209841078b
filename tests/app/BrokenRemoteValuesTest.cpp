#include "engine/Core/Storage/Files.h"
#include "sdk/RemoteConfig/VelmorRemoteConfigManager.h"
#include "tests/Support/Process.h"

#include <gmock/gmock.h>

#include <map>

namespace Engine {

namespace {

/// What a parameter logs, rightly, when the text that it was given is no use to it; and the pacing of interstitials,
/// when its group's list holds no entry for the level, which keeps the pacing that it had.
constexpr std::array<std::string_view, 5> RefusalsOfBadTexts{
    "Failed to convert Json data", "Failed to set parameter values from remote",
    "Failed to deserialize data from remote", "the fetched value is ignored", "SmartCooldownInfo is null"};

/// Values that each parameter may be sent, whatever it reads.
constexpr std::array<std::string_view, 4> BrokenValues{"null", "{}", "[]", "\"no JSON {\""};

/// A record for each of the three test groups.
std::string ForEachGroup(std::string_view record) {
    return fmt::format(R"({{"TargetGroupInfos": [{0}, {0}, {0}]}})", record);
}

/// Values out of range, where a parameter reads numbers, lists or times that can be: negative counts, huge numbers,
/// empty lists, and wrong types inside the record.
const std::map<std::string, std::vector<std::string>, std::less<>>& OutOfRange() {
    static const std::map<std::string, std::vector<std::string>, std::less<>> values{
        {"AbilitiesRemoteConfigParameter",
         {ForEachGroup(R"({"InGameAbilityPurchaseCoinPrice": -100})"),
          ForEachGroup(R"({"InGameAbilityPurchaseCoinPrice": 1e12, "IsFeatureEnabled": "yes"})")}},
        {"BlackFridayRemoteConfigParameter",
         {R"({"IsFeatureEnabled": true, "StartTime": "06/20/2026 00:00:00", "FinishTime": "06/01/2026 00:00:00"})",
          R"({"IsFeatureEnabled": true, "StartTime": 12, "FinishTime": "no time"})"}},
        {"ChallengeLevelRemoteConfigParameter",
         {ForEachGroup(R"({"FeatureEnableLevel": -5, "IsEarlyAccessEnabled": true, "EarlyAccessEnableLevel": -1})"),
          ForEachGroup(R"({"FeatureEnableLevel": 2147483647, "EarlyAccessEnableLevel": 1e12})")}},
        {"ChristmasRemoteConfigParameter",
         {R"({"IsFeatureEnabled": true, "EarlyAccessTime": "2026-06-20 00:00:00", "StartTime": "2026-06-14 00:00:00",)"
          R"( "FinishTime": "2026-06-01 00:00:00", "LateAccessTime": "2026-05-01 00:00:00"})",
          R"({"IsFeatureEnabled": true, "StartTime": [], "FinishTime": "9999-99-99 99:99:99"})"}},
        {"CustomizationConfigParameter",
         {ForEachGroup(R"({"Items": []})"),
          ForEachGroup(R"({"Items": [{"ItemId": 778908964, "PriceCategory": "Z"}, {"ItemId": "x"}, 7]})")}},
        {"DynamicInterstitialCooldownConfig",
         {ForEachGroup(R"({"CooldownInfos": []})"),
          ForEachGroup(R"({"CooldownInfos": [{"StartLevelNumber": -3, "Cooldown": -30}, {"Cooldown": 1e30}]})")}},
        {"EconomyRemoteConfig",
         {ForEachGroup(R"({"CoinRewardLevel": -32, "CoinCostBox": -400, "StartingDiscount": 100000,)"
                       R"( "CoinCollectableReward": -50})"),
          ForEachGroup(
              R"({"CoinRewardLevel": 2147483647, "CoinCostBox": 1e20, "RewardedAdDoubleCoinsStartLevel": -1})")}},
        {"ExperienceReworkRemoteConfigParameter",
         {ForEachGroup(R"({"LevelEndPanelEnableLevel": -9, "MysteryBoxAutoUnlockLevel": 0,)"
                       R"( "MysteryBoxUnlockProgressStartLevel": -100, "HudButtonsEnableLevel": 100000})")}},
        {"FeedTheKittyRemoteConfigParameter",
         {ForEachGroup(R"({"FoodInterval": 0, "featureUnlockLevel": -1, "featureForeshadowLevel": -5})")}},
        {"FriendInviteRemoteConfigParameter",
         {ForEachGroup(R"({"FriendInviteShownLevels": [], "HudIconAppearLevel": -1})"),
          ForEachGroup(R"({"FriendInviteShownLevels": [-5, 0, 1, 1e12], "HudIconAppearLevel": 0})")}},
        {"HalloweenRemoteConfigParameter",
         {ForEachGroup(R"({"IsFeatureEnabled": true, "StartTime": "2026-06-20 00:00:00",)"
                       R"( "FinishTime": "2026-06-01 00:00:00"})")}},
        {"LevelEndRemoteConfigParameter",
         {ForEachGroup(R"({"ReviveConfigData": {"isReviveWithCoinsButtonEnabled": true, "reviveCoinCost": -200}})"),
          ForEachGroup(R"({"ReviveConfigData": []})")}},
        {"LevelManagerRemoteConfigParameter",
         {ForEachGroup(R"({"ActiveLevelCollectionIds": []})"),
          ForEachGroup(R"({"ActiveLevelCollectionIds": [1, -2, "x"]})")}},
        {"MainCharacterSelectionConfigParameter",
         {ForEachGroup(
             R"({"IsMainCharacterSelectionPanelEnabled": true, "MainCharacterSelectionPanelAppearLevel": -1})")}},
        {"MysteryBoxRemoteConfigParameter",
         {ForEachGroup(R"({"BoxOpenInterval": 0})"), ForEachGroup(R"({"BoxOpenInterval": -4})"),
          ForEachGroup(R"({"BoxOpenInterval": 1e12})")}},
        {"PetCareRemoteConfigParameter",
         {ForEachGroup(R"({"FoodInterval": 0, "FeatureUnlockLevel": -1, "HappinessDecreasePerHour": -1,)"
                       R"( "HappinessValuesPerPet": [], "HappinessValuesPerPlay": [], "HappinessStateIntervals": []})"),
          ForEachGroup(R"({"BrushPrice": -120, "LaserPointerPrice": 1e12, "CustomizationUnlockLevel": -1,)"
                       R"( "HappinessStateIntervals": [2, -1, "x"]})")}},
        {"QuestSystemRemoteConfigParameter",
         {ForEachGroup(
              R"({"featureUnlockLevel": -1, "megaRewardMaxProgress": -8, "dailyQuestCoinRewardAmount": -100})"),
          ForEachGroup(R"({"megaRewardMaxProgress": 2147483647, "megaPrizeCoinRewardAmount": 1e15})")}},
        {"RescueKittyConfigParameter",
         {R"({"IsEnabled": true, "RescueKittyLevels": []})",
          R"({"IsEnabled": true, "RescueKittyLevels": [-1, 0, 1, 1e9]})"}},
        {"ReviewRemoteConfigParameter",
         {ForEachGroup(R"({"reviewLevels": []})"), ForEachGroup(R"({"reviewLevels": [-5, 0, 1]})")}},
        {"SubscriptionRemoteConfigParameter",
         {ForEachGroup(R"({"UnlockLevel": -2})"), ForEachGroup(R"({"UnlockLevel": 1e12})")}},
    };
    return values;
}

std::vector<std::string> AllKeys() {
    std::vector<std::string> keys;
    for (const auto& parameter : Velmor::VelmorRemoteConfigManager::AllRemoteConfigParams())
        keys.push_back(parameter->Key());
    return keys;
}

/// What the test sends the parameter: the broken values, a record for each group that is empty or of the wrong
/// types for one that holds a record a group, and its values out of range.
std::vector<std::string> ValuesFor(std::string_view key) {
    std::vector<std::string> values(BrokenValues.begin(), BrokenValues.end());
    for (const auto& parameter : Velmor::VelmorRemoteConfigManager::AllRemoteConfigParams())
        if (parameter->Key() == key &&
            parameter->GetDefaultValue().ToString().find("TargetGroupInfos") != std::string::npos)
            values.insert(values.end(), {R"({"TargetGroupInfos": []})", R"({"TargetGroupInfos": [null, 7, "x"]})"});
    if (const auto found = OutOfRange().find(key); found != OutOfRange().end())
        values.insert(values.end(), found->second.begin(), found->second.end());
    return values;
}

class BrokenRemoteValuesTest : public testing::TestWithParam<std::string> {};

// Each value is fetched at the first start and stored; the second start reads it before the next fetch. Either way
// the first level loads and can be won, by a player who declines what a value opens at its start, such as a challenge
// that a level below the first unlocks.
TEST_P(BrokenRemoteValuesTest, LeaveTheFirstLevelWinnable) {
    // One run at a time: the test runner already runs as many tests at once as there are cores.
    for (const std::string& value : ValuesFor(GetParam())) {
        TemporaryFolder folder;
        std::string script = fmt::format("remote {} {}\n", GetParam(), value);
        for (const std::string_view refusal : RefusalsOfBadTexts) script += fmt::format("allow \"{}\"\n", refusal);
        script += "back\nrestart\nback\nsolve\nuntil 5 level won\nexpect setting LastLevelIndex 1\n";
        Files::Replace(folder / "broken.play", script);
        Process run({Files::ProgramFolder() / "playtest", "--data-dir", folder / "data", folder / "broken.play"});
        EXPECT_EQ(run.Wait(), 0) << GetParam() << " " << value << "\n" << run.Errors();
    }
}

TEST(OutOfRangeRemoteValuesTest, NameParametersThatExist) {
    const std::vector<std::string> keys = AllKeys();
    for (const auto& [key, values] : OutOfRange()) EXPECT_THAT(keys, testing::Contains(key));
}

INSTANTIATE_TEST_SUITE_P(EveryKey, BrokenRemoteValuesTest, testing::ValuesIn(AllKeys()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}

}
