/*
 * Checks that a red button opens its laser wall for good: the way is free at once, while the beams
 * narrow one after another. A press may come from the cat's step or, as with a bullet, from a
 * direct call to Press; a bullet-only button ignores the cat. The turn-off event, the press signal
 * and the lesson step are watched separately, since each has to come exactly once. A last test
 * keeps the power props cheap to draw.
 */
#include "engine/Content/Content.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "framework/Core/Signals/API/ISignalListener.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "game/Core/Signals/QuestSignals.h"
#include "game/Game/Objects/Laser/LaserWall.h"
#include "game/Game/Objects/Laser/LaserWallButton.h"
#include "game/Game/Onboarding/OnboaringStepActivator.h"
#include "tests/game/Game/Objects/LevelTest.h"

namespace Ostrand::Game {

using namespace Engine;

namespace {

struct RedButtonCounter final : Object, Velmor::Core::ISignalListener<Core::WalkOverRedButtonSignal> {
    void OnEventReceived(const Core::WalkOverRedButtonSignal&) override { ++count; }
    int count = 0;
};

class LaserTest : public LevelTest {
protected:
    LaserTest() { Velmor::Core::SignalBus<Core::WalkOverRedButtonSignal>::Subscribe(presses); }

    /// A five-beam wall across x from 0 to 3 at z = 10, and a red button for it at the origin with a lesson step that
    /// its turning off starts.
    void SpawnWallAndButton(bool isBulletOnly = false) {
        Entity& room = Spawn(fmt::format(R"(
            children:
              - {{template: Props/Power/LaserWall, name: Wall, at: [0, 10], with: {{length: 3, heading: 90}}}}
              - template: Props/Power/RedButton
                with: {{walls: [Wall], bulletOnly: {}}}
                children:
                  - {{name: Step, OnboardingStepInfo: {{}}, OnboaringStepActivator: {{_stepInfo: ., _activationType: ByScript}}}}
                  - {{name: Lesson, OB_LaserButtons: {{_obStep: Step, _buttons: [..]}}}}
        )",
                                         isBulletOnly));
        wall = room.GetComponentBelow<LaserWall>();
        button = room.GetComponentBelow<LaserWallButton>();
        button->Event_OnTurnOff.Subscribe(this->button.Get(), [this](LaserWallButton&) { ++turnOffs; });
        // The button switches the wall on in its first frame, so every test starts from a standing
        // wall.
        StepFrames();
    }
    // The wall blocks through the collider on Beams, apart from how wide the beams look.
    bool Blocks() const { return wall->GetEntity().FindBelow("Beams")->GetComponent<Collider>()->IsEnabled(); }
    // Beams are numbered from 1, and the local x scale stands for the width.
    float BeamWidth(int beam) const {
        return wall->GetEntity().FindBelow(fmt::format("Beam{}", beam))->GetTransform().LocalScale().x;
    }
    bool IsLessonStepped() const {
        return button->GetEntity().FindBelow("Step")->GetComponent<Onboarding::OnboaringStepActivator>()->IsActivated();
    }
    static void Walk(Entity& body, Vec3 to) {
        body.GetTransform().SetPosition(to);
        StepSeconds(0.1);
    }

    RedButtonCounter presses;
    Ref<LaserWall> wall;
    Ref<LaserWallButton> button;
    int turnOffs = 0;
};

TEST_F(LaserTest, TheCatOnARedButtonOpensTheWallAtOnceAndForGoodAndTheBeamsAreInWithinSixTenths) {
    SpawnWallAndButton();
    Player& cat = SpawnCat();
    EXPECT_EQ(presses.count, 0) << "switching on in its first frame is no press";
    EXPECT_TRUE(Blocks());
    EXPECT_EQ(BeamWidth(5), 1);

    // The button stands at the origin, so this puts the cat right on it.
    cat.GetTransform().SetPosition({0, 0, 0});
    StepFrames(2);
    EXPECT_FALSE(Blocks()) << "passable at once";
    EXPECT_FALSE(button->IsLaserOn());
    EXPECT_EQ(turnOffs, 1);
    EXPECT_EQ(presses.count, 1);
    EXPECT_TRUE(IsLessonStepped());
    // The beams start in turn: after about 0.25 s the first is already narrower, while the fifth
    // still has its full width.
    StepSeconds(0.25);
    EXPECT_LT(BeamWidth(1), 0.9f);
    EXPECT_EQ(BeamWidth(5), 1) << "the last beam starts at 0.3 s";
    // After about 0.5 s the fifth beam is under way but not yet down to its final tenth.
    StepSeconds(0.25);
    EXPECT_GT(BeamWidth(5), 0.11f);
    StepSeconds(0.08);
    // About 0.58 s after the press all beams have arrived at a tenth of their width. They do not
    // shrink to nothing.
    for (int beam = 1; beam <= 5; ++beam) EXPECT_NEAR(BeamWidth(beam), 0.1f, 0.001f) << beam;

    // Leaving and stepping on again, and then a direct press, try both ways in; neither may close
    // the wall or count again.
    Walk(cat.GetEntity(), {50, 0, 50});
    Walk(cat.GetEntity(), {0, 0, 0});
    button->Press();
    EXPECT_FALSE(Blocks());
    EXPECT_EQ(turnOffs, 1);
    EXPECT_EQ(presses.count, 1) << "a button that is down for good is pressed once";
}

TEST_F(LaserTest, OnlyTheCatPressesAndOnlyBulletsSwitchABulletOnlyButton) {
    for (const bool isBulletOnly : {false, true}) {
        SCOPED_TRACE(isBulletOnly);
        SpawnWallAndButton(isBulletOnly);
        // The guard is put on the button before the cat exists, so a press at this point could
        // only be his.
        Walk(Spawn("{tag: Police, layer: Guard, RigidBody: {isKinematic: true}, SphereCollider: {radius: 0.3}}"),
             {0, 0, 0});
        EXPECT_TRUE(Blocks()) << "a guard does not press it";
        Player& cat = SpawnCat();
        Walk(cat.GetEntity(), {0, 0, 0});
        // For an ordinary button the cat opens the wall; for a bullet-only one it stays shut and
        // no press is counted.
        EXPECT_EQ(Blocks(), isBulletOnly);
        EXPECT_EQ(presses.count, isBulletOnly ? 0 : 1);
        button->Press(); // as a bullet does
        EXPECT_FALSE(Blocks());
        // Holds in both passes: an ordinary button was already turned off by the cat, so the
        // direct press adds nothing, while for a bullet-only one it is the first.
        EXPECT_EQ(turnOffs, 1);
        EXPECT_EQ(presses.count, 1);
        for (Entity* each : {wall->GetEntity().Parent().Get(), &cat.GetEntity()}) each->Destroy();
        // The fixture lives through both passes, so its counters are set back by hand.
        turnOffs = 0;
        presses.count = 0;
        StepFrames();
    }
}

}

TEST_F(LaserTest, EveryPowerPropIsCheapToDraw) {
    for (const std::string_view path :
         {"Props/Power/Fence", "Props/Power/BlueButton", "Props/Power/LaserWall", "Props/Power/RedButton"}) {
        size_t triangles = 0;
        for (const Ref<MeshRenderer>& renderer :
             Instantiate(Content::LoadTemplate(path)).GetComponentsBelow<MeshRenderer>(EInclude::Inactive))
            triangles += renderer->mesh->Data().indices.size() / 3;
        EXPECT_LT(triangles, 600u) << path;
    }
}

}
