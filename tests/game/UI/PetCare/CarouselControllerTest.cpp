/*
 * Builds a carousel from generated YAML and moves it by arrows, drags and direct calls. Whatever
 * the input, the carousel picks a cell to snap to, scrolls until that cell is in the middle,
 * enlarges it and announces it through a signal whose names collect in one list. The tests compare
 * that list as a whole, so a repeated or missing announcement fails them. Scrolling takes time,
 * which is why each movement is followed by two seconds of stepping before positions are read.
 */
#include "game/UI/PetCare/Wardrobe/CarouselController.h"

#include "tests/engine/Ui/CanvasTest.h"

#include <gmock/gmock.h>

namespace Ostrand::PetCare {

using namespace Engine;
using testing::ElementsAre;

namespace {

class CarouselControllerTest : public CanvasTest {
protected:
    /// A carousel of `count` cells, 200 wide, in a viewport 1000 wide.
    CarouselController& ShowCarousel(int count) {
        // Each cell ends with a comma, also the last one, which a YAML flow list accepts. Braces
        // are doubled because the text passes through the formatter.
        std::string cells;
        for (int i = 0; i < count; ++i) cells += fmt::format("{{name: Cell{}, UiRect: {{size: [200, 300]}}}},", i);
        Show(fmt::format(R"([{{name: Carousel, UiRect: {{size: [1000, 400]}},
            CarouselController: {{scrollRect: Viewport, contentPanel: Viewport/Content, layoutGroup: Viewport/Content,
                                  nextButton: Next, prevButton: Previous}},
            children: [
              {{name: Viewport, UiRect: {{anchor: Fill}}, ScrollView: {{content: Content, horizontal: true}}, Mask: {{}},
                children: [{{name: Content, UiRect: {{anchor: LeftEdge}}, RowLayout: {{spacing: 20, fit: Width}},
                             children: [{}]}}]}},
              {{name: Previous, UiRect: {{anchor: Left, size: 100}}, Button: {{}}}},
              {{name: Next, UiRect: {{anchor: Right, size: 100}}, Button: {{}}}}]}}])",
                         cells));
        CarouselController& carousel = Get<CarouselController>("Carousel");
        // The listener is added before the setup runs, so the announcement of the first cell is
        // caught too. The later expectations count on "Cell0" being first in the list.
        carousel.OnItemSelected.Subscribe(this, [this](UiRect& cell) { announced.push_back(cell.Name()); });
        carousel.ForceUpdateSnap();
        carousel.Run(carousel.SetupCarousel());
        StepSeconds(2);
        return carousel;
    }
    float Centre(std::string_view cell) const { return RectOf(cell).Center().x; }

    std::vector<std::string> announced;
};

TEST_F(CarouselControllerTest, OneCellSitsInTheMiddleIsAnnouncedAndEndsTheSnapping) {
    CarouselController& carousel = ShowCarousel(1);
    // With a single cell there is no distance to divide, so its snap position is plain 0. That
    // cell is both first and last, which leaves both arrows off.
    EXPECT_THAT(carousel.SnapPositions(), ElementsAre(0.0f));
    EXPECT_EQ(carousel.CurrentItemId(), 0);
    EXPECT_FALSE(carousel.IsSnapping());
    EXPECT_THAT(announced, ElementsAre("Cell0"));
    EXPECT_NEAR(Centre("Cell0"), Centre("Carousel"), 0.5f);
    EXPECT_FALSE(Get<Button>("Next").Interactable());
    EXPECT_FALSE(Get<Button>("Previous").Interactable());
}

TEST_F(CarouselControllerTest, TheArrowsStepToEachNeighbourWhichSettlesInTheMiddleAndIsAnnouncedOnce) {
    CarouselController& carousel = ShowCarousel(3);
    // Snap positions are fractions of the scroll range: three cells divide it into two equal
    // steps, giving 0, 0.5 and 1.
    EXPECT_THAT(carousel.SnapPositions(), ElementsAre(0.0f, 0.5f, 1.0f));
    EXPECT_FALSE(Get<Button>("Previous").Interactable());
    Tap("Next");
    StepSeconds(2);
    Tap("Next");
    StepSeconds(2);
    // Past the last cell there is nowhere to go.
    carousel.SelectNext();
    StepSeconds(2);
    // The extra step past the end adds no fourth name, so a request with no neighbour must not
    // announce the current cell again.
    EXPECT_THAT(announced, ElementsAre("Cell0", "Cell1", "Cell2"));
    EXPECT_NEAR(Centre("Cell2"), Centre("Carousel"), 0.5f);
    EXPECT_FALSE(Get<Button>("Next").Interactable());
    EXPECT_TRUE(Get<Button>("Previous").Interactable());
    // The scale follows the distance from the middle: the centred cell has grown to about 1.2, and
    // the one just left is back at about 1.
    EXPECT_GT(Named("Cell2").GetTransform().LocalScale().x, 1.19f);
    EXPECT_LT(Named("Cell1").GetTransform().LocalScale().x, 1.01f);
}

TEST_F(CarouselControllerTest, ADragSettlesOnTheNearestCellAndComingBackToTheSameCellEndsTheSnappingQuietly) {
    CarouselController& carousel = ShowCarousel(3);
    // A short drag leaves the first cell nearest: the carousel goes back to it and says nothing new.
    Drag({600, 1000}, {560, 1000});
    // Cells are 200 wide with 20 between them, so neighbours lie 220 apart. A drag of 40 is under
    // half of that, which keeps Cell0 nearest.
    Release();
    StepSeconds(2);
    EXPECT_FALSE(carousel.IsSnapping());
    EXPECT_THAT(announced, ElementsAre("Cell0"));
    // A long one passes the second.
    Drag({700, 1000}, {380, 1000});
    // This drag covers 320. Cell1 lies 220 along and Cell2 440, so Cell1 is 100 away and Cell2
    // 120, and the carousel settles on Cell1.
    Release();
    StepSeconds(2);
    EXPECT_FALSE(carousel.IsSnapping());
    EXPECT_THAT(announced, ElementsAre("Cell0", "Cell1"));
    EXPECT_NEAR(Centre("Cell1"), Centre("Carousel"), 0.5f);
    // Asked to, it announces the same cell again.
    carousel.ForceUpdateSnap();
    StepSeconds(2);
    EXPECT_THAT(announced, ElementsAre("Cell0", "Cell1", "Cell1"));
}

}

}
