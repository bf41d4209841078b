#include "game/UI/LevelEnd/ReviveTimer.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::UI {

using namespace Engine;

namespace {

class ReviveTimerTest : public EngineTest {
protected:
    ReviveTimerTest() {
        MountGameContent();
        timer = Spawn(R"(
            Canvas: {}
            children:
              - name: Clock
                ReviveTimer: {timerFillImage: Ring, timerText: Seconds}
                children: [{name: Ring, Image: {}}, {name: Seconds, Label: {}}])")
                    .FindBelow("Clock")
                    ->GetComponent<ReviveTimer>();
        timer->OnTimerEnd = [this] { ++ends; };
    }

    std::string Shown() const { return timer->GetEntity().FindBelow("Seconds")->GetComponent<Label>()->GetText(); }
    float Fill() const { return timer->GetEntity().FindBelow("Ring")->GetComponent<Image>()->FillAmount(); }

    Ref<ReviveTimer> timer;
    int ends = 0;
};

TEST_F(ReviveTimerTest, ItRoundsUpTheSecondsLeftAndEndsOnceAtZero) {
    StepFrames();
    EXPECT_EQ(Shown(), "10");
    StepSeconds(0.8);
    EXPECT_EQ(Shown(), "10");
    EXPECT_NEAR(Fill(), 0.92f, 0.01f);

    StepSeconds(9.5);
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(ReviveTimerTest, HidingItStopsItAndShowingItStartsAfresh) {
    StepSeconds(3);
    timer->GetEntity().SetActive(false);
    StepSeconds(20);
    EXPECT_EQ(ends, 0);
    timer->GetEntity().SetActive(true);
    StepFrames();
    EXPECT_EQ(Shown(), "10");
}

}

}
