/*
 * Drives buttons, lists, toggles, sliders and text fields as a player would, through queued
 * touches, wheel turns and keys, and checks the events and layout that follow. Each test shows a
 * canvas from YAML, subscribes to the control's events, and then taps, drags or types. Input takes
 * effect when frames are stepped, which the touch helpers do themselves, while keys and the wheel
 * need a StepFrames call after them.
 */
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Controls/ScrollView.h"
#include "engine/Ui/Controls/Slider.h"
#include "engine/Ui/Controls/TextInput.h"
#include "engine/Ui/Controls/Toggle.h"
#include "engine/Ui/UiQuery.h"
#include "tests/engine/Ui/CanvasTest.h"

namespace Engine {

class UiControls : public CanvasTest {
protected:
    void CountClicks(std::string_view name) {
        Get<Button>(name).OnClick.Subscribe(this, [this] { ++clicks; });
    }
    void ShowList() {
        Show(R"([{template: Ui/ScrollList, name: List, UiRect: {anchor: BottomLeft, size: [1000, 500]}, override: {
                   Content: {ColumnLayout: {spacing: 0}, children: [
                     {name: Row, UiRect: {size: [1000, 400]}, Button: {}},
                     {name: Last, UiRect: {size: [1000, 2100]}, Button: {}}]}}}])");
    }
    // How far the content's top edge stands above that of the list, which is 500 high and sits at
    // the bottom of the screen. The rows are 400 + 2100 = 2500 high, so this runs from 0 to 2000.
    float Scrolled() const { return RectOf("Content").Max().y - 500; }

    int clicks = 0;
};

TEST_F(UiControls, AButtonSinksAndClicksOnlyWhenReleasedOverIt) {
    Show("[{template: Ui/Button, name: Go}]");
    CountClicks("Go");
    const Vec2 middle = RectOf("Go").Center();
    const float restingY = RectOf("Face").y;

    Drag(middle, middle + 30.0f);
    EXPECT_LT(RectOf("Face").y, restingY);
    Release();
    EXPECT_EQ(clicks, 1);

    Drag(middle, {10, 10});
    Release();
    Drag(middle, middle);
    InputQueue::CancelTouches();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(RectOf("Face").y, restingY);
}

TEST_F(UiControls, GroupsAndSortOrderDecideWhoGetsATap) {
    Show(R"([{name: Lifted, Canvas: {sortOrder: 1}, active: false, Image: {blocksTaps: true}},
             {name: Behind, Button: {}},
             {name: Group, CanvasGroup: {alpha: 0}, children: [{template: Ui/Button, name: Go}]}])");
    CountClicks("Go");
    const Vec2 middle = RectOf("Go").Center();
    Tap(middle);
    EXPECT_EQ(clicks, 1);

    // A group that is not interactable still catches the tap, so nothing behind it is hit, but the
    // button does not click. Only without blocksTaps does the tap fall through to Behind.
    Get<CanvasGroup>("Group").SetInteractable(false);
    Tap(middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UiQuery::HitTest(middle)->Name(), "Go");

    Get<CanvasGroup>("Group").SetBlocksTaps(false);
    EXPECT_EQ(UiQuery::HitTest(middle)->Name(), "Behind");
    Named("Lifted").SetActive(true);
    EXPECT_EQ(UiQuery::HitTest(middle)->Name(), "Lifted");
}

TEST_F(UiControls, OnlyWhatIsDrawnOnTheScreenIsVisible) {
    Show(R"([{template: Ui/Button, name: Go, with: {text: "<color=red>Go</color>"}},
             {CanvasGroup: {alpha: 0}, children: [{Label: {text: faded}}]},
             {UiRect: {position: [2000, 0]}, Label: {text: outside}},
             {UiRect: {size: 100}, Mask: {}, children: [{UiRect: {position: [300, 0]}, Label: {text: masked}}]}])");
    std::vector<std::string> seen;
    for (const VisibleElement& element : UiQuery::Visible())
        if (element.isControl || !element.text.empty()) seen.push_back(element.entity->Name() + ":" + element.text);
    // The button itself has no text, and its caption comes without the colour tags. The faded,
    // outside and masked labels are left out.
    EXPECT_THAT(seen, testing::ElementsAre("Go:", "Caption:Go"));

    EXPECT_TRUE(UiQuery::Reaches(RectOf("Caption").Center(), Named("Caption")));
    Instantiate(Content::LoadTemplate("Ui/Dimmer"), canvas);
    EXPECT_FALSE(UiQuery::Reaches(RectOf("Caption").Center(), Named("Caption")));
}

TEST_F(UiControls, ADragScrollsInsteadOfClickingAndAFlickCarriesOn) {
    ShowList();
    CountClicks("Row");
    // A finger that slips by 4 pixels still clicks; the drag of 200 below scrolls and must not.
    Drag({500, 200}, {500, 204});
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(UiQuery::HitTest({500, -50}));

    Drag({500, 200}, {500, 400}, 10);
    EXPECT_NEAR(Scrolled(), 200, 0.1);
    Release();
    StepSeconds(3);
    EXPECT_EQ(clicks, 1);
    // 200 from the drag and about 500 more from the speed that the finger had when it let go.
    EXPECT_THAT(Scrolled(), testing::FloatNear(700, 100));
}

TEST_F(UiControls, AListSpringsBackFromItsEndAndTheWheelStopsThere) {
    ShowList();
    Vec2 reported;
    Get<ScrollView>("List").OnValueChanged.Subscribe(this, [&](Vec2 position) { reported = position; });
    Drag({500, 450}, {500, 50});
    // The finger pulls 400 past the start, but the list gives way by only 50 to 250.
    EXPECT_THAT(Scrolled(), testing::FloatNear(-150, 100));
    Release();
    StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.02);

    InputQueue::Wheel({0, -100});
    StepFrames();
    EXPECT_NEAR(Scrolled(), 2000, 0.02);
    EXPECT_NEAR(reported.y, 0, 1e-4);
}

TEST_F(UiControls, AToggleAndASliderReportWhatTheFingerDid) {
    Show(R"([{template: Ui/Toggle, UiRect: {position: [0, 300]}}, {template: Ui/Slider, Slider: {maxValue: 10}}])");
    std::vector<bool> switched;
    Get<Toggle>("Toggle").OnValueChanged.Subscribe(this, [&](bool isOn) { switched.push_back(isOn); });
    Tap("Toggle");
    StepSeconds(0.5);
    EXPECT_EQ(Get<CanvasGroup>("On").Alpha(), 1);
    // Switches it off without an event, so the next tap reports true again. With an event the list
    // would be true, false, true.
    Get<Toggle>("Toggle").SetIsOnWithoutNotify(false);
    Tap("Toggle");
    EXPECT_THAT(switched, testing::ElementsAre(true, true));

    Tap("Slider");
    EXPECT_NEAR(Get<Slider>("Slider").Value(), 5, 0.01);
    Drag(RectOf("Slider").Center(), {1079, 0});
    EXPECT_EQ(Get<Slider>("Slider").Value(), 10);
}

TEST_F(UiControls, AFieldEditsWholeCharactersUpToItsLimitWhileSelected) {
    Show("[{template: Ui/TextField, name: Field, TextInput: {characterLimit: 5}}]");
    TextInput& field = Get<TextInput>("Field");
    std::vector<std::string> events;
    field.OnSubmit.Subscribe(this, [&](const std::string& text) { events.push_back("submit " + text); });
    field.OnDeselect.Subscribe(this, [&] { events.push_back("left"); });

    Tap("Field");
    // The limit of 5 counts characters, not bytes, and drops both exclamation marks. Left puts the
    // caret before the last letter, Backspace removes the "к", and "ğ" takes its place. Enter
    // submits and leaves the field, so the Delete after it no longer reaches the text; otherwise
    // it would take the final "а".
    InputQueue::Type("Кошка!!");
    InputQueue::Key(EKey::Left);
    InputQueue::Key(EKey::Backspace);
    InputQueue::Type("ğ");
    InputQueue::Key(EKey::Enter);
    InputQueue::Key(EKey::Delete);
    StepFrames();
    EXPECT_EQ(field.GetText(), "Кошğа");
    EXPECT_FALSE(Named("Hint").IsActive());

    Tap("Field");
    EXPECT_TRUE(Input::IsTyping());
    Tap(Vec2(5, 5));
    EXPECT_FALSE(Input::IsTyping());
    // The first "left" comes from Enter, the second from the tap beside the field.
    EXPECT_THAT(events, testing::ElementsAre("submit Кошğа", "left", "left"));
}

TEST_F(UiControls, TheCaretStaysInViewOfALongText) {
    // One line has to scroll sideways to keep the caret in the window, several lines have to
    // scroll up.
    for (const std::string_view shape : {"{}", "{multiline: true, align: TopLeft}"}) {
        Show(fmt::format("[{{template: Ui/TextField, name: Field, with: {}}}]", shape));
        Get<TextInput>("Field").Select();
        InputQueue::Type(std::string(200, 'm'));
        StepFrames();
        EXPECT_TRUE(RectOf("Window").Contains(RectOf("Caret").Center())) << shape;
    }
}

}
