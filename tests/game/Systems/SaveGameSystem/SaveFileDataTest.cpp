/*
 * Checks the save record and its parts on their own, without the system that stores them. The
 * SaveUtility setters and the follower calls change their object in place, while the prize calls
 * leave theirs alone and return a new value.
 */
#include "game/Systems/SaveGameSystem/SaveUtility.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Core {

using namespace Engine;
using testing::ElementsAre;

using SaveFileDataTest = EngineTest;

TEST_F(SaveFileDataTest, ListsOfUnequalLengthHoldOnlyTheirPairs) {
    // Ids and amounts are paired by position, so only 7 has an amount here. Setting 9 drops the
    // unpaired 8 and 9, then appends 9 with 90.
    SaveFileData save{.currencyIds = {7, 8, 9}, .currencyAmounts = {70}, .maxCollectedLevel = {5, 6}};
    EXPECT_EQ(SaveUtility::GetCurrencyAmount(save, 7), 70);
    EXPECT_EQ(SaveUtility::GetCurrencyAmount(save, 9), -1);

    SaveUtility::SetCurrencyAmount(save, 9, 90);
    SaveUtility::SetCurrencyAmount(save, 7, 71);
    EXPECT_THAT(save.currencyIds, ElementsAre(7, 9));
    EXPECT_THAT(save.currencyAmounts, ElementsAre(71, 90));

    SaveUtility::SetMaxCollectedLevel(save, 1, 12);
    EXPECT_EQ(SaveUtility::GetMaxCollectedLevel(save, 1), 12);
}

TEST_F(SaveFileDataTest, ADailyRewardCountsAsClaimedAtMidnightUntilItIs) {
    // 23:30 is taken as UTC, so the local time is 01:30 on 16 June. An unclaimed reward answers
    // with the midnight that began this local day.
    WallClock::Set(DateTime(2026, 6, 15, 23, 30), TimeSpan::FromHours(2));
    SaveFileData save;
    const auto [subscription, isCreated] = SaveUtility::GetOrCreateSubscriptionData(save, 4);
    EXPECT_TRUE(isCreated);
    EXPECT_EQ(subscription.GetRewardClaimedDate(11), DateTime(2026, 6, 16));
    subscription.SetDailyRewardClaimedDate(11, WallClock::Now());

    // The claim was written through subscription into save itself, so it must outlast the trip
    // through JSON. The record is replaced here, which is why the data is looked up again.
    save = FromJson<SaveFileData>(ToJson(save));
    const SaveUtility::FoundSubscription again = SaveUtility::GetOrCreateSubscriptionData(save, 4);
    EXPECT_FALSE(again.isCreated);
    EXPECT_EQ(again.data.GetRewardClaimedDate(11), DateTime(2026, 6, 16, 1, 30));
    SaveUtility::RemoveSubscriptionData(save, 4);
    EXPECT_TRUE(save.subscriptions.empty());
}

TEST_F(SaveFileDataTest, OnlyAnUnlockedFollowerOrNoneCanBeCurrent) {
    Followers::FollowerData followers;
    followers.UnlockFollower(5).UnlockFollower(5).UnlockFollower(6).LockFollower(6).SetCurrentFollower(5);
    // 6 was locked again, so the call throws, and the JSON below shows that 5 stayed current.
    EXPECT_THROW(followers.SetCurrentFollower(6), std::logic_error);
    EXPECT_EQ(ToJson(followers), R"({"unlockedFollowers":[{"id":5}],"currentFollower":{"id":5},"buddyName":"Buddy"})");
    // Id 0 stands for no follower and needs no unlocking.
    EXPECT_FALSE(followers.SetCurrentFollower(0).currentFollower.IsValid());
}

TEST_F(SaveFileDataTest, TheMegaPrizeIsFilledAndThenClaimedOnce) {
    using enum Quests::EQuestMegaPriceState;
    using Prize = Quests::QuestMegaPriceSaveData;
    // A prize that is not in progress ignores increments, and one at 2 of 3 cannot be claimed yet.
    EXPECT_EQ(Prize().WithIncrementedProgress(3), Prize());
    EXPECT_EQ(Prize(1, InProgress).WithIncrementedProgress(3).Claim(), Prize(2, InProgress));

    // One short of 3 is 2, the increment fills it, and only then does Claim take effect. After
    // that even a goal of 5 changes nothing.
    const Prize claimed = Prize().ProgressOneShortToComplete(3).WithIncrementedProgress(3).Claim();
    EXPECT_EQ(claimed, Prize(3, Claimed));
    EXPECT_EQ(claimed.CompleteProgress(5).ProgressOneShortToComplete(5), claimed);
}

}
