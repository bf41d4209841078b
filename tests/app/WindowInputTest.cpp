/*
 * Sends mouse and key events with xdotool to an application in a real window on a virtual display,
 * and checks the controls and the pixels. The events pass through the X server and arrive at no
 * fixed frame, so after a command the tests step the application until its effect shows. The
 * display is declared before the application, so it exists when the window opens and outlives it.
 */
#include "engine/App/Application.h"
#include "engine/Input/Clipboard.h"
#include "engine/Input/Input.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Controls/Slider.h"
#include "engine/Ui/Controls/TextInput.h"
#include "engine/Ui/UiRect.h"
#include "tests/Support/ProjectFolder.h"
#include "tests/app/VirtualDisplay.h"

#include <gmock/gmock.h>

namespace Engine {

/// A screen in a real window, worked with the display's own mouse and keyboard.
class WindowInputTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(display.AwaitWindow()); }

    /// Runs xdotool commands, in which "%1" is the window.
    static void Drive(const std::string& commands) {
        // The search hands the window it finds to the commands chained after it. The anchors keep
        // out windows that merely contain the name.
        Process tool({"sh", "-c", "xdotool search --onlyvisible --name '^Form$' " + commands});
        ASSERT_EQ(tool.Wait(), 0) << tool.Errors();
    }

    bool StepUntil(const std::function<bool()>& holds) {
        return Eventually([&] {
            application.Step();
            return holds();
        });
    }

    /// The window's middle row holds the slider, and its top the red button that opens a blue sheet.
    void ExpectClicksAndDragsToLand(int width, int height) {
        // The sheet is inactive until the click, so a search among active entities would miss it.
        const Ref<Entity> sheet = Scenes::FindByName("Sheet", EInclude::Inactive);
        Drive(fmt::format("mousemove -w %1 {} 10 click 1", width / 2));
        ASSERT_TRUE(StepUntil([&] { return sheet->IsActive(); }));
        EXPECT_TRUE(StepUntil([&] { return display.ColorAt(width - 1, height - 1) == 0x0000FFu; }));
        sheet->SetActive(false);
        EXPECT_TRUE(StepUntil([&] { return display.ColorAt(width / 2, 2) == 0xFF0000u; }));

        const Ref<Slider> slider = Scenes::Find<Slider>();
        // The slider spans the window and runs from 0 to 100: at width 270, x is 67 and the value
        // 24.8. The tolerance of 1 covers the rounding to whole pixels.
        Drive(fmt::format("mousemove -w %1 {} {} mousedown 1", width / 4, height / 2));
        ASSERT_TRUE(StepUntil([&] { return std::abs(slider->Value() - 25) < 1; })) << slider->Value();
        // Released 20 pixels below the window: the drag must go on outside it and still follow x.
        Drive(fmt::format("mousemove -w %1 {} {} mouseup 1", width * 3 / 4, height + 20));
        ASSERT_TRUE(StepUntil([] { return !Input::IsPressed(); }));
        EXPECT_NEAR(slider->Value(), 75, 1);
    }

    VirtualDisplay display;
    Application application{
        {.info = {.name = "Form"},
         .contentFolders = {ProjectFolder() / "content", ProjectFolder() / "tests/tools/playtest/Fixtures/Content"},
         .hasWindow = true,
         .size = glm::ivec2(270, 480),
         .bootScene = "Form"}};
};

TEST_F(WindowInputTest, TakesAClickAndADragAlsoAfterAResize) {
    // An ASSERT leaves only the helper it stands in, so the wrapper is needed to end the test
    // here.
    ASSERT_NO_FATAL_FAILURE(ExpectClicksAndDragsToLand(270, 480));

    Drive("windowsize %1 400 600");
    ASSERT_TRUE(StepUntil([] { return Screen::Size() == Vec2(400, 600); }));

    EXPECT_NEAR(UiRect::Of(*Scenes::FindByName("Volume")).ScreenRect().width, 400, 0.5);
    ExpectClicksAndDragsToLand(400, 600);
}

TEST_F(WindowInputTest, TakesTypingAndPasting) {
    const Ref<TextInput> field = Scenes::Find<TextInput>();
    Clipboard::Set("cat");
    Drive("windowfocus --sync %1 mousemove -w %1 135 470 click 1");
    ASSERT_TRUE(StepUntil(Input::IsTyping));
    application.Step();

    // Window 0 sends the keys to whichever window has the focus, like a keyboard, instead of
    // addressing the found window directly. "Tomm" loses its last letter and gains the pasted
    // "cat".
    Drive("key --window 0 T o m m BackSpace ctrl+v");
    EXPECT_TRUE(StepUntil([&] { return field->GetText() == "Tomcat"; })) << field->GetText();
}

}
