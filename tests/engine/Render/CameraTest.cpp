/*
 * Checks how a camera maps between world and screen, what it culls and how its rig picks, blends
 * and moves virtual cameras. The fixture spawns one camera with a rig, and the virtual cameras are
 * added by the tests. Mapping and culling are read straight from the lens and transform, whereas
 * the rig writes to the camera only when frames are stepped. Most views look straight down from
 * height 10 with a field of view of 90, so that half the height seen on the ground is 10 units.
 */
#include "engine/Physics/BoxCollider.h"
#include "engine/Render/Cameras/CameraRig.h"
#include "engine/Render/Drawables/DrawList.h"
#include "engine/Render/Screen.h"
#include "tests/Support/EngineTest.h"

namespace Engine {

namespace {

MATCHER_P3(IsAbout, x, y, z, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, Vec3(x, y, z)) < 0.02f;
}

class CameraTest : public EngineTest {
protected:
    VirtualCamera& AddVirtual(std::string_view yaml) { return *Spawn(yaml).GetComponent<VirtualCamera>(); }
    Vec3 Eye() const { return camera.GetTransform().Position(); }

    // The culling mask also limits which virtual cameras the rig may show, by the layer of their
    // entity.
    Camera& camera = *Spawn("{Camera: {cullingMask: [Default]}, CameraRig: {}}").GetComponent<Camera>();
};

TEST_F(CameraTest, ScreenAndWorldAgreeWithWhatIsDrawn) {
    Screen::SetShape({500, 1000});
    camera.lens.fieldOfView = 90;
    camera.GetTransform().SetPosition({1, 10, 2});
    camera.GetTransform().SetEuler({90, 0, 0});

    const Vec3 point(3.5f, 0, 7);
    // The view is 10 units to the top and 5 to the side. The point lies 5 up and 2.5 to the right
    // of the center, half way in both, which is 0.75 of the screen: 375 and 750 pixels, at depth
    // 10.
    EXPECT_THAT(camera.WorldToScreen(point), IsAbout(375, 750, 10));
    EXPECT_THAT(*camera.ScreenToRay({375, 750}).HitPlane(Vec3(0), Axis::Up), IsAbout(3.5, 0, 7));
    const Vec4 clip = camera.WorldToClip() * Vec4(point, 1);
    EXPECT_THAT(Vec3(Vec2(clip) / clip.w, 0), IsAbout(0.5, 0.5, 0));
    // A point behind the camera is told by its negative depth.
    EXPECT_LT(camera.WorldToScreen({1, 20, 2}).z, 0);

    camera.lens.minAspect = 1;
    // The screen has an aspect of 0.5, so the view grows to 10 units at the side and therefore 20
    // at the top. The point is at the right edge and half way up.
    EXPECT_THAT(camera.WorldToViewport({11, 0, 12}), IsAbout(1, 0.75, 10)) << "as wide as on a square screen";

    camera.lens.growsUp = true;
    // A square screen has its bottom edge at z = 2 - 10 = -8. That edge stays, and the view's
    // whole height of 40 puts the top at 32.
    EXPECT_THAT(camera.WorldToViewport({11, 0, -8}), IsAbout(1, 0, 10))
        << "its bottom edge where a square screen has it";
    EXPECT_THAT(camera.WorldToViewport({11, 0, 32}), IsAbout(1, 1, 10)) << "and all it gains above";
    EXPECT_THAT(*camera.ScreenToRay({500, 1000}).HitPlane(Vec3(0), Axis::Up), IsAbout(11, 0, 32));
    const Vec4 grown = camera.WorldToClip() * Vec4(11, 0, 32, 1);
    EXPECT_THAT(Vec3(Vec2(grown) / grown.w, 0), IsAbout(1, 1, 0));
}

// A column over the right fifth: the rest frames what a screen of its shape would, and the column shows more beside it.
TEST_F(CameraTest, AViewUnderAColumnFramesTheRestAsAScreenOfItsShape) {
    Screen::SetShape({500, 1000});
    camera.lens = {.fieldOfView = 90, .minAspect = 0.5f, .rightCover = 0.2f};
    camera.GetTransform().SetPosition({0, 10, 0});
    camera.GetTransform().SetEuler({90, 0, 0});

    EXPECT_THAT(camera.WorldToViewport({0, 0, 0}), IsAbout(0.4, 0.5, 10)) << "the axis in the middle of the rest";
    EXPECT_THAT(camera.WorldToViewport({-5, 0, 0}), IsAbout(0, 0.5, 10));
    // The rest is 400 by 1000 pixels, narrower than the least aspect of 0.5. It keeps that shape's
    // half width of 5, so half its height becomes 5 / 0.4 = 12.5.
    EXPECT_THAT(camera.WorldToViewport({5, 0, 12.5}), IsAbout(0.8, 1, 10))
        << "the rest as wide as a screen of the narrowest shape";
    // The column's 100 pixels show 2.5 more units at the same scale, from 5 to 7.5.
    EXPECT_THAT(camera.WorldToViewport({7.5, 0, 0}), IsAbout(1, 0.5, 10));
    EXPECT_THAT(*camera.ScreenToRay({400, 1000}).HitPlane(Vec3(0), Axis::Up), IsAbout(5, 0, 12.5));
    const Vec4 clip = camera.WorldToClip() * Vec4(7.5f, 0, 12.5f, 1);
    EXPECT_THAT(Vec3(Vec2(clip) / clip.w, 0), IsAbout(1, 1, 0));
}

TEST_F(CameraTest, OnlyWhatIsWhollyOutOfViewIsCulled) {
    Screen::SetShape({100, 100});
    camera.lens = {.fieldOfView = 90, .far = 20};
    DrawList list;
    list.Start(camera);

    // The boxes are 2 wide, so the one at 11.5 begins at 10.5. Its far side is at depth 11, where
    // the view reaches 11, and a corner is therefore still inside. At 12.5 it begins at 11.5 and
    // is out.
    for (const Vec3& center : {Vec3(0, 0, 10), Vec3(11.5f, 0, 10), Vec3(0, -11.5f, 10), Vec3(0, 0, 20.5f)})
        EXPECT_TRUE(list.MaySee(Bounds::FromCenter(center, Vec3(2))));
    for (const Vec3& center : {Vec3(0, 0, -2), Vec3(12.5f, 0, 10), Vec3(0, -12.5f, 10), Vec3(0, 0, 21.5f)})
        EXPECT_FALSE(list.MaySee(Bounds::FromCenter(center, Vec3(2))));
}

TEST_F(CameraTest, TheRigShowsTheHighestPriorityThenTheLatestOnItsLayers) {
    Layer::Declare({"Preview"});
    VirtualCamera& first = AddVirtual("{at: [1, 0, 0], VirtualCamera: {blendSeconds: 0}}");
    AddVirtual("{at: [2, 0, 0], VirtualCamera: {blendSeconds: 0}}");
    AddVirtual("{at: [3, 0, 0], VirtualCamera: {priority: 5}}");
    AddVirtual("{at: [4, 0, 0], layer: Preview, VirtualCamera: {priority: 99}}");
    StepFrames();
    // The default priority beats 5, and of the two that have it the later one is shown. The camera
    // with 99 is on a layer outside the mask.
    EXPECT_THAT(Eye(), IsAbout(2, 0, 0));

    first.priority = 11;
    StepFrames();
    EXPECT_THAT(Eye(), IsAbout(1, 0, 0));
}

TEST_F(CameraTest, TheRigBlendsWithoutJumpsButCutsWhenItsViewIsDestroyed) {
    VirtualCamera& level = AddVirtual("{at: [10, 0, 0], VirtualCamera: {lens: {fieldOfView: 40}}}");
    StepFrames();
    // The first view is taken without a blend, as there is nothing to blend from.
    EXPECT_THAT(Eye(), IsAbout(10, 0, 0));

    VirtualCamera& tour = AddVirtual("{at: [20, 0, 0], VirtualCamera: {lens: {fieldOfView: 20}, blendSeconds: 2}}");
    StepFrames(60);
    // Sixty frames are one second, half of the blend, so both place and lens are half way.
    EXPECT_THAT(Eye(), IsAbout(15, 0, 0));
    EXPECT_NEAR(camera.lens.fieldOfView, 30, 0.1);

    tour.GetEntity().SetActive(false);
    StepFrames();
    // The way back starts from where the blend had got to. Starting it from the tour's own place
    // would jump to 20.
    EXPECT_THAT(Eye(), IsAbout(15, 0, 0));
    StepSeconds(1);
    EXPECT_THAT(Eye(), IsAbout(10, 0, 0));

    level.GetEntity().Destroy();
    StepFrames();
    tour.GetEntity().SetActive(true);
    StepFrames();
    // With the view it came from destroyed, the rig goes to the tour within one frame, in spite of
    // its blend of 2 seconds.
    EXPECT_THAT(Eye(), IsAbout(20, 0, 0));
}

TEST_F(CameraTest, AFollowerStartsOnItsTargetLagsByItsDampingAndKeepsToItsBounds) {
    const Entity& level = Spawn(R"(
        children:
          - {name: Cat, at: [0, 0, 5]}
          - {name: Limits, BoxCollider: {size: [4, 100, 40], enabled: false}}
          - rotation: [90, 0, 0]
            VirtualCamera: {follow: Cat, bounds: Limits, framing: {offset: [0, 0, 3], distance: 12, damping: [0, 0, 1]}}
    )");
    Transform& cat = level.Find("Cat")->GetTransform();
    StepFrames();
    // The offset is added in world axes, 5 + 3 = 8, and the distance of 12 is measured back along
    // the view, which here is upwards.
    EXPECT_THAT(Eye(), IsAbout(0, 12, 8));

    cat.SetPosition({1, 0, 15});
    StepFrames(30);
    // Damping of 1 leaves a hundredth of the way after one second, hence a tenth after half: of
    // the 10 units to z = 18, one remains. The other axes have no damping and arrive at once.
    EXPECT_THAT(Eye(), IsAbout(1, 12, 17));

    cat.SetPosition({-9, 0, 50});
    StepSeconds(2);
    // The limits end at x = -2 and z = 20, and they hold although their collider is disabled.
    EXPECT_THAT(Eye(), IsAbout(-2, 12, 20));
}

}

}
