/*
 * Gives each text a single spelling that other code can name. Each constant is a pointer to a
 * literal, fixed at compile time and valid for the whole run. Compare one with other text by
 * content, for example through `std::string_view`, since `==` between two pointers compares
 * addresses.
 */
#pragma once

/// Fixed texts that go with adverts and their rewards.
namespace Ostrand::Core::ZadEdizTrackingConstants {

inline constexpr const char* SoftCurrency = "coin";
inline constexpr const char* StageTypeChallengeLevel = "challenge";
inline constexpr const char* StageEndSuccess = "ad_after_level_complete";
inline constexpr const char* StageEndFail = "ad_after_level_fail";
// The text says "cat" where the name says `Kitty`, so it cannot be derived from the name.
inline constexpr const char* ClickFeedTheKitty = "click_feed_cat";
inline constexpr const char* ClickChallenge = "click_challenge";
inline constexpr const char* ClickCloset = "click_closet";
inline constexpr const char* ClickMainStage = "click_main_stage";
inline constexpr const char* ClickShop = "click_shop";
inline constexpr const char* PurchaseRoutePopup = "popup";
inline constexpr const char* RewardTypeItem = "item";
// The same text as `SoftCurrency`, but a separate constant: changing one leaves the other as it
// was.
inline constexpr const char* RewardTypeCoin = "coin";
inline constexpr const char* RewardTypeSkin = "skin";
inline constexpr const char* RewardTypeTrail = "trail";
inline constexpr const char* RewardItemAbilityRecharge = "ability_recharge";
inline constexpr const char* RewardItemChallengeEarlyAccess = "challenge_level_early_access";
inline constexpr const char* RewardItemChallengeRevive = "challenge_level_revive";
inline constexpr const char* RewardItemChallengeUnlock = "challenge_level_unlock";
inline constexpr const char* RewardItemChallengeZone = "challenge_zone_unlock";
inline constexpr const char* RewardItemKittyRename = "kitty_rename";
inline constexpr const char* RewardItemKittyRescue = "kitty_rescue";
inline constexpr const char* RewardItemKittyFood = "kitty_food";
inline constexpr const char* RewardItemMultiStageRevive = "multi_stage_level_revive";

}
