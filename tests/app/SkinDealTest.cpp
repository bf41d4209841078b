/*
 * Checks how long a skin deal lasts, when the next may come and how its countdown reads, by
 * jumping the wall clock. OnSkinDealEnabledChanged is the call that makes a deal when one is due;
 * the save keeps its time and its skin.
 */
#include "engine/Core/Time/WallClock.h"
#include "engine/Scene/Scene.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/Systems/SkinDealSystem/SkinDealSystem.h"
#include "tests/app/GameTest.h"

namespace Ostrand::SkinDeal {

using namespace Engine;
using Core::SaveGameSystem;
using testing::ElementsAre;

namespace {

class SkinDealTest : public Mirrowen::GameTest {
protected:
    SkinDealTest() { playsLevels = false; }

    // Searches anew at every call and includes inactive entities, so it works whether or not the
    // deal is on show.
    static SkinDealSystem& Deal() { return *Scenes::Find<SkinDealSystem>(EInclude::Inactive); }
};

TEST_F(SkinDealTest, ANewDealComesADayAfterTheLastWasMadeWhateverBecameOfIt) {
    Start();
    EXPECT_FALSE(Deal().HasOffer());
    Deal().OnSkinDealEnabledChanged(true);
    ASSERT_TRUE(Deal().HasOffer());
    const DateTime made = SaveGameSystem::Data().LastOffer();
    const int skin = SaveGameSystem::Data().OfferSkinIndex;

    // Half a minute past the deal's ten minutes, so it has run out.
    WallClock::Jump(TimeSpan::FromMinutes(10.5));
    EXPECT_FALSE(Deal().HasOffer());
    // Now 23 hours and 10.5 minutes after the deal was made: asking again must leave both the time
    // and the skin as they were. One more hour passes the full day.
    WallClock::Jump(TimeSpan::FromHours(23));
    Deal().OnSkinDealEnabledChanged(true);
    EXPECT_EQ(SaveGameSystem::Data().LastOffer(), made);
    EXPECT_EQ(SaveGameSystem::Data().OfferSkinIndex, skin);

    WallClock::Jump(TimeSpan::FromHours(1));
    Deal().OnSkinDealEnabledChanged(true);
    EXPECT_TRUE(Deal().HasOffer());
    EXPECT_GT(SaveGameSystem::Data().LastOffer(), made);
}

// A deal made after now, by a clock set back or a save from elsewhere, counts as made now: it runs its ten minutes.
TEST_F(SkinDealTest, ADealMadeAfterNowCountsAsMadeNow) {
    Start();
    Deal().OnSkinDealEnabledChanged(true);
    ASSERT_TRUE(Deal().HasOffer());
    SaveGameSystem::Data().SetLastOffer(WallClock::Now().AddDays(199));
    // The time left is capped at ten minutes even before the saved date is put right, which the
    // next call does.
    EXPECT_EQ(SkinDealSystem::FormatCountdown(Deal().RemainingOfferTime()), "10:00");
    Deal().OnSkinDealEnabledChanged(true);
    EXPECT_LE(SaveGameSystem::Data().LastOffer(), WallClock::Now());
    WallClock::Jump(TimeSpan::FromMinutes(9));
    EXPECT_EQ(SkinDealSystem::FormatCountdown(Deal().RemainingOfferTime()), "1:00");
    WallClock::Jump(TimeSpan::FromMinutes(1.5));
    EXPECT_FALSE(Deal().HasOffer());
}

TEST_F(SkinDealTest, TheCountdownIsMinutesAndTwoDigitSeconds) {
    std::vector<std::string> shown;
    // 545 seconds are 9 * 60 + 5, so the seconds need a leading zero. A time below zero reads as
    // "0:00".
    for (const TimeSpan left :
         {TimeSpan::FromSeconds(545), TimeSpan::FromMinutes(10), TimeSpan(), -TimeSpan::FromSeconds(3)})
        shown.push_back(SkinDealSystem::FormatCountdown(left));
    EXPECT_THAT(shown, ElementsAre("9:05", "10:00", "0:00", "0:00"));
}

}

}
