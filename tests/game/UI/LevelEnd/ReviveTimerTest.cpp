/*
 * Runs a `ReviveTimer` on a small card and reads its label, its ring and the number of times its
 * end event fired. The tests move time by stepping frames or seconds.
 */
#include "game/UI/LevelEnd/ReviveTimer.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::UI {

using namespace Engine;

namespace {

/// Counts what a countdown's end calls.
struct Alarm final : Component {
    // Registers `Ring` under the name by which the card's `OnTimerEnd: Bell.Ring` finds it.
    static void Describe(TypeBuilder<Alarm>& type) { type.Method("Ring", &Alarm::Ring); }
    void Ring() { ++rings; }

    int rings = 0;
};

}

ENGINE_TYPE(Alarm, Component);

namespace {

class ReviveTimerTest : public EngineTest {
protected:
    ReviveTimerTest() {
        MountGameContent();
        Entity& card = Spawn(R"(
            Canvas: {}
            children:
              - name: Clock
                ReviveTimer: {timerFillImage: Ring, timerText: Seconds, OnTimerEnd: Bell.Ring}
                children: [{name: Ring, Image: {}}, {name: Seconds, Label: {}}]
              - {name: Bell, Alarm: {}})");
        timer = card.FindBelow("Clock")->GetComponent<ReviveTimer>();
    }

    std::string Shown() const { return timer->GetEntity().FindBelow("Seconds")->GetComponent<Label>()->GetText(); }
    float Fill() const { return timer->GetEntity().FindBelow("Ring")->GetComponent<Image>()->FillAmount(); }

    int Ends() const { return timer->GetEntity().Parent()->FindBelow("Bell")->GetComponent<Alarm>()->rings; }

    Ref<ReviveTimer> timer;
};

TEST_F(ReviveTimerTest, ItRoundsUpTheSecondsLeftAndEndsOnceAtZero) {
    StepFrames();
    EXPECT_EQ(Shown(), "10");
    // 10 - 0.8 leaves 9.2 seconds, which rounds up to "10", while the ring shows the exact 9.2 /
    // 10 = 0.92.
    StepSeconds(0.8);
    EXPECT_EQ(Shown(), "10");
    EXPECT_NEAR(Fill(), 0.92f, 0.01f);

    // 10.3 seconds in all: past the end, text and ring stop at zero.
    StepSeconds(9.5);
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(Ends(), 1);
}

TEST_F(ReviveTimerTest, HidingItStopsItAndShowingItStartsAfresh) {
    StepSeconds(3);
    timer->GetEntity().SetActive(false);
    // Far longer than the 7 seconds left, so a hidden timer that still ran would have rung.
    StepSeconds(20);
    EXPECT_EQ(Ends(), 0);
    timer->GetEntity().SetActive(true);
    StepFrames();
    EXPECT_EQ(Shown(), "10");
}

}

}
