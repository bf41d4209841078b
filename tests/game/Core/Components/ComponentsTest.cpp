/*
 * Exercises small components on spawned entities: timed destruction, clamping to a box, and a
 * request that an enabled object answers. Time moves only through the stepping calls, so each
 * check depends on the steps before it.
 */
#include "game/Core/Actors/PlayerDataProvider.h"
#include "game/Core/Components/ClampedTransform.h"
#include "game/Core/Components/DestroyAfterDelay.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Core {

using namespace Engine;
using CoreComponentsTest = EngineTest;

TEST_F(CoreComponentsTest, ATimedEntityAnnouncesItsEndAndGoes) {
    const Ref<Entity> spark = Spawn("{DestroyAfterDelay: {delay: 1}}");
    const Ref<Entity> hidden = Spawn("{DelayedKill: {killTime: 1}}");
    int announcements = 0;
    spark->GetComponent<DestroyAfterDelay>()->OnDestruct.Subscribe(this, [&] { ++announcements; });

    StepSeconds(0.9);
    ASSERT_TRUE(spark && hidden);
    // An inactive entity still runs out of time: both are gone at 1.1 seconds.
    hidden->SetActive(false);
    StepSeconds(0.2);
    EXPECT_FALSE(spark || hidden);
    EXPECT_EQ(announcements, 1);
}

TEST_F(CoreComponentsTest, AClampedTransformStaysInItsBox) {
    Entity& camera = Spawn(
        "{at: [9, 0, 0], ClampedTransform: {target: ., center: [0, 2, 0], extents: [1, 2, 0], clampInUpdate: true}}");
    ClampedTransform& clamped = *camera.GetComponent<ClampedTransform>();
    // The box spans x from -1 to 1, y from 0 to 4 and z at 0 only, so the start at x 9 becomes 1.
    EXPECT_EQ(clamped.LocalPosition(), Vec3(1, 0, 0));
    clamped.MoveDelta({-1, 7, 0});
    EXPECT_EQ(clamped.LocalPosition(), Vec3(0, 4, 0));
    // This goes past the component, so z stays 5 until the next frame clamps it.
    camera.GetTransform().SetLocalPosition({0, 1, 5});
    StepFrames();
    EXPECT_EQ(clamped.LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(CoreComponentsTest, ACatThatIsDisabledNoLongerAnswers) {
    Transform& cat = Entity::Create("Cat").GetTransform();
    PlayerDataProvider::OnTransformRequested.AnswerWhileEnabled(&cat, [&] { return Ref(cat); });
    EXPECT_EQ(PlayerDataProvider::GetPlayerTransform(), &cat);
    cat.GetEntity().SetActive(false);
    EXPECT_FALSE(PlayerDataProvider::GetPlayerTransform());
}

}
