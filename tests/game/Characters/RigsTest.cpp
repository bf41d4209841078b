#include "engine/Animation/Animator.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "tests/Support/EngineTest.h"

namespace Engine {

class RigsTest : public EngineTest {
protected:
    RigsTest() { MountGameContent(); }

    size_t TrianglesOf(std::string_view path) {
        size_t count = 0;
        for (const auto& renderer : Instantiate(Content::LoadTemplate(path)).GetComponentsBelow<MeshRenderer>())
            count += renderer->mesh->Data().indices.size() / 3;
        return count;
    }
};

TEST_F(RigsTest, TheCatSitsWhenLeftAloneAndTrotsOffAtOnce) {
    Entity& cat = Spawn("{Animator: {graph: Characters/Cat/Moves}, children: [{template: Characters/Cat/Rig}]}");
    Animator& animator = *cat.GetComponent<Animator>();
    const Transform& leg = cat.FindBelow("LegFrontLeft")->GetTransform();

    StepSeconds(4);
    EXPECT_EQ(animator.CurrentState(), AnimationId("Sit"));

    animator.SetFloat("MoveSpeed", 0.06f);
    StepSeconds(0.2);
    EXPECT_EQ(animator.CurrentState(), AnimationId("IdleMove"));
    float widestSwing = 0;
    for (int frame = 0; frame < 30; ++frame) {
        StepFrames();
        widestSwing = std::max(widestSwing, Math::Angle(leg.Up(), Axis::Up));
    }
    EXPECT_GT(widestSwing, 30);
}

TEST_F(RigsTest, TheyAreCheapEnoughToDrawWithoutAGraphicsCard) {
    EXPECT_LT(TrianglesOf("Characters/Cat/Rig"), 4500u);
    EXPECT_LT(TrianglesOf("Characters/Guard/Rig"), 1500u);
}

}
