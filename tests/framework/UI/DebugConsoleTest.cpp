/*
 * Tests the debug console from its game template, with a small option set registered in it. Text
 * typed into a row reaches the set through the setter that the set listed, while a change made in
 * the set reaches the row through its `OptionChanged` event. The rows are looked up in the scene
 * by option name, so a test sees what the open page shows. The last test opens the console by
 * simulated taps in place of a call.
 */
#include "framework/UI/Debugging/Console/DebugConsole.h"
#include "engine/Input/InputQueue.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Controls/TextInput.h"
#include "engine/Ui/Text/Label.h"
#include "tests/Support/EngineTest.h"

namespace Velmor::UI {

using namespace Engine;

namespace {

// "Value" and "Shown" read the same number, but the set announces changes of "Value" alone. That
// lets a test tell whether the console refreshes just the option named.
struct SampleOptions final : Object, IDebugOptionSet {
    std::string Category() const override { return "02: Sample"; }
    void ListOptions(DebugOptionList& list) override {
        list.Integer(
                "Value", [this] { return value; }, [this](int number) { value = number; })
            .Text("Shown", [this] { return std::to_string(value); })
            .Button("Add", [this] {
                // The number changes before the event is raised, so that a listener that reads it
                // back gets the new one.
                ++value;
                changed(*this, "Value");
            });
    }
    Event<const IDebugOptionSet&, const std::string&>& OptionChanged() override { return changed; }

    int value = 3;
    Event<const IDebugOptionSet&, const std::string&> changed;
};

class DebugConsoleTest : public EngineTest {
protected:
    // The console's template is part of the game's content, which has to be mounted first.
    DebugConsoleTest() {
        MountGameContent();
        console = Instantiate(Content::LoadTemplate("Shell/Debug/Console")).GetComponent<DebugConsole>();
        StepFrames();
        console->RegisterOptions(sample);
    }

    // Null when no row of that name is on the open page. The two helpers below use the row at
    // once, so they are for rows known to be shown.
    static Ref<DebugOptionRow> Row(std::string_view name) {
        for (const Ref<DebugOptionRow>& row : Scenes::FindAll<DebugOptionRow>())
            if (row->OptionName() == name) return row;
        return nullptr;
    }
    static std::string FieldText(std::string_view name) {
        return Row(name)->GetEntity().GetComponentBelow<TextInput>()->GetText();
    }
    // "Value" here is the name of a child entity of the row, not of the sample's option.
    static std::string ShownText(std::string_view name) {
        return Row(name)->GetEntity().FindBelow("Value")->GetComponent<Label>()->GetText();
    }

    Ref<DebugConsole> console;
    SampleOptions sample;
};

TEST_F(DebugConsoleTest, TheFrontPageLeadsToACategoryWhoseRowsShowWhatTheirSetTells) {
    console->Open();
    // The front page has a row for each category, named after it; the options inside have none
    // until their category is shown.
    EXPECT_TRUE(Row("CurrentTG")) << "the console's own options";
    ASSERT_TRUE(Row("02: Sample"));
    EXPECT_FALSE(Row("Value"));

    console->ShowCategory("02: Sample");
    StepFrames();
    EXPECT_EQ(FieldText("Value"), "3");
    sample.value = 5;
    EXPECT_EQ(FieldText("Value"), "3") << "until the set tells";
    sample.changed(sample, "Value");
    EXPECT_EQ(FieldText("Value"), "5");
    EXPECT_EQ(ShownText("Shown"), "3") << "only the option named";

    // The row is looked up again for each text, so that no reference to its field is held across a
    // submit.
    for (const std::string_view typed : {"x7", "", "12"}) {
        TextInput& field = *Row("Value")->GetEntity().GetComponentBelow<TextInput>();
        field.SetText(std::string(typed));
        field.OnSubmit(field.GetText());
    }
    EXPECT_EQ(sample.value, 12) << "a text that is no number is ignored";
}

TEST_F(DebugConsoleTest, FiveQuickTapsInTheCornerOpenItUnlessItsGestureIsOff) {
    // A point at 97% of both width and height, for instance (970, 582) on a screen of 1000 by 600.
    // Frames are stepped after the press and after the release so that the console sees both.
    const auto tapCorner = [](int times) {
        for (int i = 0; i < times; ++i) {
            InputQueue::Press(Screen::Size() * 0.97f);
            StepFrames();
            InputQueue::Release(Screen::Size() * 0.97f);
            StepFrames();
        }
    };
    // Four taps and then one: the count carries over between the calls, and the fifth tap opens.
    tapCorner(4);
    EXPECT_FALSE(console->IsOpen());
    tapCorner(1);
    EXPECT_TRUE(console->IsOpen());
    console->Close();

    // The settings are shared and not the console's own, and replacing them takes effect on the
    // console that already exists.
    DebugConsole::Settings() = {
        .isEnabled = false, .triggerMode = EDebugConsoleTrigger::Off, .isTriggerEnabled = false};
    tapCorner(5);
    EXPECT_FALSE(console->IsOpen());
    console->Open();
    EXPECT_TRUE(console->IsOpen()) << "its host still opens it";
}

}

}
