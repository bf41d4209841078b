#pragma once

#include "engine/Core/Time/WallClock.h"
#include "framework/Purchasing/PurchaseSaveData.h"
#include "game/Systems/AbilitiesSystem/AbilityData.h"
#include "game/Systems/ChallengeLevelsSystem/CLZoneLiveData.h"
#include "game/Systems/CosmeticsSystem/NewCosmeticSaveData.h"
#include "game/Systems/FollowerSystem/FollowerData.h"
#include "game/Systems/HalloweenSystem/HalloweenMilestoneSaveData.h"
#include "game/Systems/QuestSystem/QuestMegaPriceSaveData.h"
#include "game/Systems/QuestSystem/QuestSaveData.h"
#include "game/Systems/SubscriptionSystem/SubscriptionSaveData.h"

namespace Ostrand::Core {

/// All of the player's progress. The fields' names are the keys of the save file, so none is ever renamed, and those
/// marked as retired are still written. There is no version: a key that a file lacks keeps the value given here.
struct SaveFileData {
    static void Describe(Engine::TypeBuilder<SaveFileData>& type);

    /// When the last skin deal began, in local time.
    Engine::DateTime LastOffer() const { return Engine::DateTime::FromFileTime(lastOffer); }
    void SetLastOffer(Engine::DateTime time) { lastOffer = time.ToFileTime(); }

    // Cosmetics as older saves hold them, by position; read only to migrate them.
    std::vector<bool> CosmeticsUnlockStatus = {true, true};
    int SelectedSkinIndex = 0;
    int SelectedTrailIndex = 0;

    // Retired.
    bool newCosmeticSaveSystem_IsEverInitialized = false;
    std::vector<NewCosmeticSaveData> newCosmeticSaveSystem_ItemList;

    // Cosmetics, and losses.
    std::vector<int> CosmeticsShowCount = {0}; ///< By position in the catalogue.
    std::vector<int> TrailsShowCount = {0};    ///< Retired.
    std::vector<int> NumOfFailsInLevel = {0};  ///< By the index of the main level.
    std::string SelectedSkinId;
    std::string SelectedTrailId;
    std::vector<std::string> UnlockedSkins;
    std::vector<std::string> UnlockedTrails;
    bool isSaveMigratedFromOldCosmeticsSystem = false;

    // Retired.
    bool HasFreeSpin = true;
    bool OutOfUnlockWasSent = false;

    // Skin progression, the review prompt and trails that lie in levels.
    int NextUnlockIndex = 0;
    int UnlockProgress = 0;
    std::vector<int> ReviewRequestedLevels;
    int LastPreviewedTrailIndex = 0;
    int LastTrailPickUpLevelIndex = -1;

    // Skin deals and the shop.
    int64_t lastOffer = Engine::WallClock::Now().AddDays(-1).ToFileTime(); ///< A file time: use `LastOffer`.
    bool LastOfferTaken = false;
    int OfferSkinIndex = -1;
    bool AppWasOpenedBefore = false;              ///< Skin deals have been enabled before.
    std::vector<int> rewardedNonConsumableOffers; ///< The ids of those already granted.

    // Retired.
    int FeedTheCat_CurrentFoodCount = 0;
    int FeedTheCat_CurrentSessionFedAmount = 0;
    int FeedTheCat_OnboardingState = 0;
    int64_t FeedTheCat_SessionStateEndTime = 0;
    int FeedTheCat_SessionState = 0;
    int FeedTheCat_LastFeedingSessionFedAmount = 0;
    int FeedTheCat_LastFeedingSessionMaxFoodCount = 0;
    bool FeedTheCat_ShouldShowLastSessionFeedingResult = false;
    bool FeedTheCat_ShouldShowEventRestartPopupInMainPage = false;
    int FeedTheCat_CurrentMaxFoodIndex = 0;

    // Pet care.
    int FeedTheKitty_TrappedKittyIntroductionLevelNum = 0;
    int FeedTheKitty_KittyRescueLevelNum = 0;
    int FeedTheKitty_CurrentBagCount = 0;
    int FeedTheKitty_CurrentBrushCount = 0;
    int FeedTheKitty_CurrentLaserCount = 0;
    std::string FeedTheKitty_Name = "Kitty";
    int FeedTheKitty_FlowState = 0;
    float FeedTheKitty_HappinessValue = 0;
    int64_t FeedTheKitty_LastSavedHappinessTime = 0; ///< A file time.
    float FeedTheKitty_LastSavedHappinessValue = 0;
    bool FeedTheKitty_IsMainUIEverShown = false;
    bool FeedTheKitty_IsKittyFoodEverShownInAnyLevel = false;
    float FeedTheKitty_DirtynessValue = 0;
    int64_t FeedTheKitty_DirtynessTime = 0; ///< Retired.
    int firstKittyHappinessMaxedLevel = -1; ///< A level index, or -1 for never.
    std::string kittyName;                  ///< The name that the player gave.
    bool isKittyNamingOnboardingShown = false;
    bool isKittyPettingOnboardingComplete = false;
    bool isBrushingOnboardingComplete = false;
    bool isPlaytimeOnboardingComplete = false;
    bool isCustomizationOnboardingComplete = false;
    /// The ids of the kitten's items whose coins were taken or whose gift was claimed, and which the wardrobe's own
    /// file may not hold yet.
    std::vector<int> paidCustomizationItems;

    // The wallet and collectibles. `SaveUtility` keeps each pair of lists in step.
    std::vector<int> currencyIds;
    std::vector<int> currencyAmounts;
    int mysteryBoxPurchaseCount = 0;
    /// The index of the last main level whose coins a win paid, written with them, or -1: the same win played again
    /// after a kill pays nothing.
    int paidLevelEndRewardIndex = -1;
    bool isPaidLevelEndRewardDoubled = false; ///< The advert paid that level's coins once more.
    std::vector<int> collectibleIds;
    std::vector<int> maxCollectedLevel;
    /// Where the gold coins of the current level stand that were picked up since it was last won. Older games kept
    /// these in the settings.
    std::vector<std::string> collectedLevelCoins;

    // Challenge levels.
    std::vector<ChallengeLevels::CLZoneLiveData> ChallengeLevels_LiveData;
    std::vector<int> ChallengeLevels_ShownZoneIndexes;
    std::vector<int> ChallengeLevels_RatedZoneIndexes;
    bool ChallengeLevel_IsEarlyAccessGranted = false;
    int ChallengeLevel_EarlyAccessLevelIndex = 13;
    int ChallengeLevel_StartLevelIndex = 21; ///< A level number, despite its name.
    bool ChallengeLevel_IsInGameOnboardingFinished = false;
    bool ChallengeLevel_IsPlayingFirstTime = true;
    std::vector<int> ChallengeLevels_RewardedZoneIndexes; ///< Zones whose reward was given, each once.

    // Halloween. All but `isEarlyAccessUnlocked` and `isEventEndFlowComplete` are retired.
    int pumpkinCount = 0;
    std::vector<int> levelsWithCollectedPumpkins;
    bool isHalloweenEventOnboardingLevelPlayed = false;
    bool isEarlyAccessUnlocked = false;
    bool isEarlyAccessOfferEverShown = false;
    bool isEventEndFlowComplete = false;
    std::string pumpkinBoosterStartTime;
    float currentPumpkinBoosterDuration = 0;
    bool isPumpkinBoosterEnabled = false;
    bool isHalloweenPanelOnboardingShown = false;
    int milestoneUnlockType = 0;
    int totalHalloweenLevelsPlayed = 0;
    bool isPumpkinBoosterGiftCollected = false;
    std::vector<Halloween::HalloweenMilestoneSaveData> pumpkinMilestoneStates;
    std::vector<std::string> notifierCollections;

    // Christmas.
    int christmasEventScore = 0;
    int christmasEventViewedScore = 0; ///< As the tree last showed it.
    std::vector<int> christmasClaimedRewards;
    std::vector<int> levelsWithCollectedOrnaments;      ///< Retired.
    bool isChristmasEventOnboardingLevelPlayed = false; ///< Retired.
    bool isChristmasEarlyAccessUnlocked = false;
    bool isChristmasPopupShown = false;   ///< Retired.
    std::string ornamentBoosterStartTime; ///< An invariant date text, or empty while none runs.
    bool isChristmasRewardsAutoClaimed = false;

    // Abilities, quests, subscriptions, followers and purchases.
    std::vector<Abilities::AbilityData> abilityDataList;
    std::vector<Quests::QuestSaveData> activeDailyQuests;
    Quests::QuestMegaPriceSaveData dailyQuestMegaPriceProgress;
    std::vector<Subscriptions::SubscriptionSaveData> subscriptions;
    /// The club's gift of the day is claimed, until its next day begins. Older games kept this in the settings.
    bool isClubDailyRewardClaimedToday = false;
    /// The Cat Pass's rewards of the first start that finds it running are given. Older games kept this in the
    /// settings.
    bool isSubscriptionWelcomeRewardGranted = false;
    /// The food bags of the first friend invitation are given. Older games kept this in the settings.
    bool isFriendInviteRewardClaimed = false;
    Followers::FollowerData followerData;
    bool NoAdsUnlocked = false;
    int lastShownAppLaunchOfferIndex = 0; ///< A place in the offers' priority list.
    std::vector<int> shownOffers;         ///< The ids of those whose pop-up was shown.
    int Coins = 0;                        ///< Retired: coins are in `currencyAmounts`.
    /// Which store purchases were granted.
    Velmor::Purchasing::PurchaseSaveData storePurchases;
};

}
