/*
 * Checks that a part of one entity, attached to a bone of another, stands exactly where a child of
 * that bone with the same local placement would, while the bone is being animated.
 */
#include "engine/Animation/Attachment.h"

#include "tests/Support/EngineTest.h"

namespace Engine {

using AttachmentTest = EngineTest;

TEST_F(AttachmentTest, APartStandsWhereAChildOfItsBoneWouldInTheSameFrame) {
    Entity& cat = Spawn(R"(
        at: [5, 5]
        Animator: {clip: {tracks: {Head.rotation: {0: 0, 1: [40, 90, 0]}, Head.scale: {0: 1, 1: 2}}}}
        children: [{name: Head, at: [0, 1, 0], children: [{name: Mark, at: [0, 0.3, 1], rotation: 20, scale: 0.5}]}])");
    Entity& clothes = Spawn(R"(
        scale: 3
        Attachment: {parts: {Head: Hat}}
        children: [{name: Hat, at: [0, 0.3, 1], rotation: 20, scale: 0.5}])");
    Attachment& attachment = *clothes.GetComponent<Attachment>();

    EXPECT_EQ(attachment.AttachTo(cat), std::nullopt);
    StepFrames(10);
    EXPECT_EQ(attachment.AttachTo(cat), std::nullopt);
    // A target without the bone yields the bone's name and leaves the earlier attachment standing:
    // the comparison below still holds with the cat.
    EXPECT_EQ(attachment.AttachTo(Entity::Create("Headless")), "Head");
    StepFrames(20);

    const Mat4 gap =
        clothes.Find("Hat")->GetTransform().WorldMatrix() - cat.FindBelow("Mark")->GetTransform().WorldMatrix();
    for (int column = 0; column < 4; ++column) EXPECT_LT(glm::length(gap[column]), 1e-4);

    cat.Destroy();
    StepFrames(2);
}

}
