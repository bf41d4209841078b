/*
 * Checks how canvas elements are placed by showing small trees written as text and comparing the
 * rectangles that result. Rectangles are given as left, bottom, width and height, in screen pixels
 * counted up from the bottom left corner. The expected numbers for the starting screen assume 1080
 * by 1920. A test typically reads its rectangles, changes the screen, a parent, a child or a text,
 * and reads them again.
 */
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Layout/LinearLayout.h"
#include "engine/Ui/Text/Label.h"
#include "tests/engine/Ui/CanvasTest.h"

namespace Engine {

using UiLayout = CanvasTest;

TEST_F(UiLayout, AnchorsHoldFromATallScreenToAWideOne) {
    Show(R"([{name: Corner, UiRect: {anchor: TopRight, margin: 40, size: 100}},
             {name: Bar, UiRect: {anchor: BottomEdge, size: [-200, 100], position: [0, 20]}},
             {name: Safe, SafeFrame: {}}])");
    // 1080 - 40 - 100 = 940 across and 1920 - 40 - 100 = 1780 up.
    EXPECT_THAT(RectOf("Corner"), IsRect(940, 1780, 100, 100));

    Screen::SetShape({.width = 540, .height = 1260, .insets = {.bottom = 30, .top = 60}});
    // Units shrink by the smaller of the two screen ratios: 540 / 1080 = 0.5 beats 1260 / 1920, so
    // margin 40 becomes 20 and size 100 becomes 50.
    EXPECT_THAT(RectOf("Corner"), IsRect(470, 1190, 50, 50));
    // Insets are in pixels and are not scaled: 1260 - 30 - 60 = 1170.
    EXPECT_THAT(RectOf("Safe"), IsRect(0, 30, 540, 1170));

    Screen::SetShape({720, 960});
    // Here the height decides, 960 / 1920 = 0.5.
    EXPECT_THAT(RectOf("Corner"), IsRect(650, 890, 50, 50));
    // On a stretched axis the size is added to the parent's: 720 - 200 * 0.5 = 620.
    EXPECT_THAT(RectOf("Bar"), IsRect(50, 10, 620, 50));
}

TEST_F(UiLayout, ARectangleFollowsItsTransformAndKeepsItsPlaceUnderANewParent) {
    Show(R"([{name: Spark, UiRect: {anchor: BottomLeft, size: 10}},
             {name: Box, UiRect: {anchor: TopRight, size: 200}}])");
    UiRect& spark = Get<UiRect>("Spark");
    spark.GetTransform().SetPosition({300, 400, 0});
    EXPECT_EQ(spark.AnchoredPosition(), Vec2(300, 400));
    spark.SetSizeDelta(Vec2(20));
    EXPECT_THAT(RectOf("Spark"), IsRect(300, 400, 20, 20));

    Named("Spark").SetParent(Named("Box"));
    // The new parent starts at (880, 1720), so the anchored position must change for the rectangle
    // to stay put.
    EXPECT_THAT(RectOf("Spark"), IsRect(300, 400, 20, 20));
    EXPECT_EQ(spark.AnchoredPosition(), Vec2(300 - 880, 400 - 1720));
}

TEST_F(UiLayout, ARowSharesSpareRoomAndClosesUpWhenAChildGoes) {
    Show(R"([{name: Row, UiRect: {anchor: BottomLeft, size: [1000, 100]}, RowLayout: {spacing: 10, padding: 20},
              children: [{name: A, UiRect: {size: [100, 40]}},
                         {name: Badge, UiRect: {size: 30, ignoreLayout: true}},
                         {name: B, Image: {}},
                         {name: C, UiRect: {anchor: Top, size: [200, 40]}}]}])");
    EXPECT_THAT(RectOf("A"), IsRect(20, 30, 100, 40));
    // B has no size of its own and takes what is left: 1000 - 2 * 20 padding - 2 * 10 spacing -
    // 100 - 200 = 640.
    EXPECT_THAT(RectOf("B"), IsRect(130, 20, 640, 60));
    EXPECT_THAT(RectOf("C"), IsRect(780, 40, 200, 40));
    // Badge is outside the row's flow, so it takes no room and sits at the centre by its own
    // anchor.
    EXPECT_THAT(RectOf("Badge"), IsRect(485, 35, 30, 30));

    Named("B").SetActive(false);
    // With nothing to fill the row, the rest is centred: (1000 - 100 - 10 - 200) / 2 = 345.
    EXPECT_THAT(RectOf("A"), IsRect(345, 30, 100, 40));
    Named("A").Destroy();
    StepFrames();
    EXPECT_THAT(RectOf("C"), IsRect(400, 40, 200, 40));
}

TEST_F(UiLayout, NestedGroupsGrowWithAWrappingText) {
    Show(R"([{name: Outer, UiRect: {anchor: TopLeft, size: 400}, ColumnLayout: {fit: Height}, children: [
               {name: Inner, UiRect: {anchor: FillWidth}, ColumnLayout: {fit: Height, padding: 10}, children: [
                 {name: Text, Label: {text: cat, size: 50, lineSpacing: 1, fit: Height}}]},
               {name: Below, UiRect: {size: 100}}]}])");
    // One line of 50 plus padding of 2 * 10 makes Inner 70, and Below adds 100.
    EXPECT_THAT(RectOf("Outer"), IsRect(0, 1750, 400, 170));

    Get<Label>("Text").SetText("wandering whiskers everywhere");
    // The text now takes three lines, so both groups grow by 100, downwards from the top anchor.
    EXPECT_THAT(RectOf("Outer"), IsRect(0, 1650, 400, 270));
    EXPECT_THAT(RectOf("Below"), IsRect(150, 1650, 100, 100));
}

TEST_F(UiLayout, AGridTakesInCopiesAndFitsThem) {
    Show(R"([{name: Grid, UiRect: {anchor: TopLeft},
              GridLayout: {columns: 3, cellSize: 100, spacing: [10, 20], fit: Both},
              children: [{name: Cell, Image: {}}]}])");
    for (int i = 1; i < 7; ++i) Instantiate(Named("Cell"), Named("Grid")).SetName(fmt::format("Cell{}", i));
    // Seven cells in three columns need three rows: 3 * 100 + 2 * 10 = 320 wide, 3 * 100 + 2 * 20
    // = 340 high.
    EXPECT_THAT(RectOf("Grid"), IsRect(0, 1580, 320, 340));
    EXPECT_THAT(RectOf("Cell5"), IsRect(220, 1700, 100, 100));
    EXPECT_THAT(RectOf("Cell6"), IsRect(0, 1580, 100, 100));
}

}
