#include "game/Game/Onboarding/HintClearOfCat.h"

#include "engine/Render/Screen.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/CanvasGroup.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Onboarding {

using namespace Engine;

namespace {

/// A word in the world under a camera that looks down on it, and a strip or a column over the screen.
class HintClearOfCatTest : public EngineTest {
protected:
    HintClearOfCatTest() {
        Screen::SetShape({1080, 1920});
        Spawn("{tag: MainCamera, at: [0, 10, -6], rotation: [60, 0, 0], Camera: {}}");
        Spawn(R"({at: [0, 0, 0], scale: 0.01, Canvas: {mode: Billboard}, UiRect: {size: [400, 100]},
                  HintClearOfCat: {bubble: Words, fade: Words},
                  children: [{name: Words, UiRect: {size: [400, 100]}, CanvasGroup: {}, Image: {}}]})");
        StepFrames();
        rest = Words().ScreenRect();
    }

    static UiRect& Words() { return *Scenes::FindByName("Words")->GetComponent<UiRect>(); }
    static float Alpha() { return Scenes::FindByName("Words")->GetComponent<CanvasGroup>()->Alpha(); }
    /// A cover along that edge, reaching that far in, in pixels.
    Entity& Cover(std::string_view edge, float reach) {
        const std::string rect = edge == "Top" ? fmt::format("{{anchor: TopEdge, size: [0, {}]}}", reach)
                                               : fmt::format("{{anchor: RightEdge, size: [{}, 0]}}", reach);
        return Spawn(fmt::format("{{Canvas: {{}}, children: [{{UiRect: {}, Image: {{}}, ViewCover: {{edge: {}}}}}]}}",
                                 rect, edge));
    }

    Rect rest;
    const float margin = 0.01f * 1920;
};

TEST_F(HintClearOfCatTest, AWordMovesOutFromUnderTheHudAndFadesWhereItCannot) {
    ASSERT_FALSE(rest.IsEmpty());
    Entity& strip = Cover("Top", 1920 - rest.Center().y);
    StepSeconds(1);
    EXPECT_NEAR(Words().ScreenRect().Max().y, rest.Center().y - margin, 1) << "just below the strip";
    EXPECT_EQ(Alpha(), 1);
    strip.Destroy();

    Entity& column = Cover("Right", 1080 - rest.Center().x);
    StepSeconds(1);
    EXPECT_NEAR(Words().ScreenRect().Max().x, rest.Center().x - margin, 1) << "beside the column";
    EXPECT_NEAR(Words().ScreenRect().y, rest.y, 1);
    column.Destroy();

    // Far below what it stands over, the word would mislead: it fades, and comes back when the strip goes.
    Entity& deep = Cover("Top", 1920 - rest.y + 4 * rest.height);
    StepSeconds(1);
    EXPECT_EQ(Alpha(), 0);
    deep.Destroy();
    StepSeconds(1);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_NEAR(Words().ScreenRect().y, rest.y, 1);
    EXPECT_NEAR(Words().ScreenRect().x, rest.x, 1);
}

}

}
