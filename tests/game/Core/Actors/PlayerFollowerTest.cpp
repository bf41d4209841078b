/*
 * Moves a scripted cat through the world and measures how a PlayerFollower keeps up with it. The
 * cat answers for the player's position once it is registered with the PlayerPositionProvider
 * singleton, and the follower reacts as frames are stepped. The tests therefore move the cat in
 * small steps with a frame after each, then look at distance, facing and speed.
 */
#include "game/Core/Actors/PlayerFollower.h"
#include "game/Core/Actors/PlayerPositionProvider.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Core {

using namespace Engine;

namespace {

struct WalkingCat final : Object, IPlayerPositionProvider {
    Vec3 Position() const override { return at; }
    Vec3 Forward() const override { return Axis::Right; }

    Vec3 at{4, 0, 4};
};

class PlayerFollowerTest : public EngineTest {
protected:
    /// At three units a second.
    void WalkCat(Vec3 way) {
        // The goal is fixed before the first step, and the loop ends on exact equality, which
        // works because MoveTowards lands on the goal instead of passing it.
        for (const Vec3 goal = cat.at + way; cat.at != goal; StepFrames())
            cat.at = Math::MoveTowards(cat.at, goal, 0.05f);
    }
    float Gap() const { return glm::distance(follower.GetTransform().Position(), cat.at); }

    WalkingCat cat;
    PlayerFollower& follower = Add<PlayerFollower>();
};

TEST_F(PlayerFollowerTest, ItJumpsToANewCatAndThenStaysAStepBehind) {
    follower.SetFollowEnabled(true);
    StepFrames(5);
    // Following is enabled but no cat is registered yet, so the follower stays at the origin.
    EXPECT_EQ(follower.GetTransform().Position(), Vec3(0));
    PlayerPositionProvider::Instance().RegisterProvider(cat);
    StepFrames();
    EXPECT_EQ(Gap(), 0);

    WalkCat({0, 0, 8});
    StepSeconds(1);
    // Accepts a gap from 1.0 to 2.4.
    EXPECT_THAT(Gap(), testing::FloatNear(1.7f, 0.7f));
    EXPECT_NEAR(follower.GetTransform().Forward().z, 1, 0.01f);
    EXPECT_EQ(follower.MoveSpeed().Value(), 0);
}

TEST_F(PlayerFollowerTest, AfterJumpingToACatFarAwayItWalksBehindAgain) {
    PlayerPositionProvider::Instance().RegisterProvider(cat);
    follower.SetFollowEnabled(true);
    WalkCat({0, 0, 3});
    // No frame runs between this leap and the next small step, so the follower sees the cat about
    // 30 units away at once.
    cat.at.x += 30;
    WalkCat({0, 0, 8});
    EXPECT_THAT(Gap(), testing::FloatNear(2, 1));
}

TEST_F(PlayerFollowerTest, TwoFollowersOfOneCatWalkOneBehindTheOtherAndOneAloneRightBehindIt) {
    auto& second = *Spawn("{PlayerFollower: {trailRank: 1}}").GetComponent<PlayerFollower>();
    PlayerPositionProvider::Instance().RegisterProvider(cat);
    follower.SetFollowEnabled(true);
    second.SetFollowEnabled(true);
    WalkCat({0, 0, 8});
    StepSeconds(1);
    const Vec3 first = follower.GetTransform().Position();
    const Vec3 behind = second.GetTransform().Position();
    EXPECT_GT(glm::distance(first, behind), 0.8f) << "a step apart, not one inside the other";
    // The cat walks towards positive z, so a smaller z is farther back.
    EXPECT_LT(behind.z, first.z) << "the second behind the first";
    EXPECT_EQ(second.MoveSpeed().Value(), 0);

    follower.SetFollowEnabled(false);
    WalkCat({0, 0, 8});
    StepSeconds(1);
    EXPECT_THAT(glm::distance(second.GetTransform().Position(), cat.at), testing::FloatNear(1.7f, 0.5f))
        << "alone, it walks right behind the cat";
}

}

}
