/*
 * Checks how a blue button switches electric fences, whom a live fence strikes, and which lights,
 * sounds and lessons follow. Moving the cat onto a button reaches the fences in the button's own
 * room, or all those of the level if it stands in none. Presses are counted through a signal,
 * while shocks and losses are read from the `level` recorder of the base fixture. Bodies are moved
 * by setting their positions, so frames have to pass before a trigger can answer.
 */
#include "engine/Audio/AudioSource.h"
#include "framework/Audio/AudioManager.h"
#include "framework/Core/Signals/API/ISignalListener.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "game/Core/Actors/KillAttemptValidator.h"
#include "game/Core/Signals/QuestSignals.h"
#include "game/Game/Objects/Electricity/ElectricFence.h"
#include "game/Game/Objects/Electricity/ElectricityEffects.h"
#include "game/Game/Objects/Electricity/ElectricityFenceButton.h"
#include "game/Game/Objects/Police/Police.h"
#include "game/Game/Onboarding/OnboaringStepActivator.h"
#include "tests/game/Game/Objects/LevelTest.h"

namespace Ostrand::Game {

using namespace Engine;
using Core::ECatThreatState;

namespace {

struct BlueButtonCounter final : Object, Velmor::Core::ISignalListener<Core::WalkOverBlueButtonSignal> {
    void OnEventReceived(const Core::WalkOverBlueButtonSignal&) override { ++count; }
    int count = 0;
};

class ElectricityTest : public LevelTest {
protected:
    // Members are built before the constructor's body runs, so `presses` is ready here although it
    // is declared last.
    ElectricityTest() { Velmor::Core::SignalBus<Core::WalkOverBlueButtonSignal>::Subscribe(presses); }

    /// A fence three cells long, from `z` = 0 to 3 at `x`.
    Ref<ElectricFence> SpawnFence(float x) {
        // The fence component sits below the template's root, so code that needs the whole prop
        // goes through the fence's parent.
        return Spawn(fmt::format("{{template: Props/Power/Fence, at: [{}, 0]}}", x)).GetComponentBelow<ElectricFence>();
    }
    static bool IsLit(const ElectricFence& fence) {
        // Asks for both the fence's state and its visible Live part, so a fence that is on but
        // dark does not count as lit.
        return fence.IsActive() && fence.GetEntity().Parent()->FindBelow("Live")->IsActive();
    }
    static void Walk(Component& thing, Vec3 to) {
        thing.GetTransform().SetPosition(to);
        StepSeconds(0.1);
    }

    BlueButtonCounter presses;
};

TEST_F(ElectricityTest, AButtonInARoomSwitchesOnlyThatRoomsFencesAndAGuardInOneDies) {
    const Ref<ElectricFence> inRoom = Spawn(R"(
        SeamlessLevelRoom: {}
        children:
          - {template: Props/Power/Fence}
          - {template: Props/Power/BlueButton, at: [0, 6]}
    )")
                                          .GetComponentBelow<ElectricFence>();
    const Ref<ElectricFence> outside = SpawnFence(10);
    // At z 1.5 the guard stands in the middle of the fence, which runs from 0 to 3.
    Police& guard = *Spawn("{template: Level/Guard, at: [0, 1.5], rotation: 90}").GetComponent<Police>();
    Player& cat = SpawnCat();
    StepFrames(2);
    EXPECT_FALSE(inRoom->IsActive() || outside->IsActive()) << "fences start off";
    EXPECT_EQ(presses.count, 0);

    Walk(cat, {0, 0, 6});
    EXPECT_TRUE(IsLit(*inRoom));
    EXPECT_FALSE(outside->IsActive());
    EXPECT_EQ(presses.count, 1);
    EXPECT_TRUE(guard.IsDead());
    StepFrames(2);
    EXPECT_EQ(level.shocks, 1) << "he plays his electrocution";
    // The guard's death costs the player nothing.
    EXPECT_TRUE(level.losses.empty());

    // Off as it steps on again, and on once more.
    for (const bool isOn : {false, true}) {
        // The cat has to leave the button first, or its next arrival would not be a new step onto
        // it.
        Walk(cat, {50, 0, 50});
        Walk(cat, {0, 0, 6});
        EXPECT_EQ(IsLit(*inRoom), isOn);
    }
    EXPECT_EQ(presses.count, 3) << "every press tells, off or on";
    EXPECT_EQ(level.shocks, 1) << "a dead guard is not struck again";

    // A button in no room switches every fence of the level.
    Entity& levelButton = Spawn("{template: Props/Power/BlueButton, at: [20, 6]}");
    StepFrames();
    Walk(cat, {20, 0, 6});
    // The room's fence was lit and the outer one dark before this press. Both end lit, so the
    // button gives all its fences one state instead of flipping each by itself.
    EXPECT_TRUE(IsLit(*inRoom) && IsLit(*outside));
    EXPECT_EQ(levelButton.GetComponent<ElectricityFenceButton>()->Fences().size(), 2u);
}

TEST_F(ElectricityTest, ALiveFenceStrikesOnlyANormalCatInARunningLevelAndAsksItsShieldOnlyThen) {
    // One row of the table below: the verdict given to the fence, the state of level and cat, and
    // the losses and shield questions expected after four frames.
    struct Case {
        std::string_view name;
        ECatThreatState verdict;
        bool isRunning, isBusy;
        size_t losses;
        int asked;
    };
    // A plain cat is asked about once and then lost. A shielded one stays in the fence and is
    // asked about again, three times within the four frames. When the level is over or the cat is
    // already hit, the question is not raised at all. The one loss in the last row comes from the
    // bullet, not from the fence.
    for (const Case& c : {Case{"plain", ECatThreatState::None, true, false, 1, 1},
                          Case{"shielded", ECatThreatState::Immune, true, false, 0, 3},
                          Case{"level over", ECatThreatState::None, false, false, 0, 0},
                          Case{"already hit", ECatThreatState::None, true, true, 1, 0}}) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        // Declared inside the loop like `asked`, which the callback refers to, so each case has
        // its own listener and counter.
        const Object listener;
        Core::KillAttemptValidator::KillAttemptValidationRequest.Subscribe(&listener,
                                                                           [&](ECatThreatState& state, float) {
                                                                               ++asked;
                                                                               state = c.verdict;
                                                                           });
        const Ref<ElectricFence> fence = SpawnFence(0);
        Player& cat = SpawnCat();
        StepFrames();
        // Emptied before the hit below, so that the losses counted are those of this case.
        level.losses.clear();
        level.isRunning = c.isRunning;
        if (c.isBusy) cat.SetHitByBullet();
        fence->SetIsActive(true);
        cat.GetTransform().SetPosition({0, 0, 1.5f});
        StepFrames(4);
        EXPECT_EQ(level.losses.size(), c.losses);
        EXPECT_EQ(asked, c.asked);
        if (c.losses && !c.isBusy) EXPECT_EQ(level.losses[0], Core::ELevelFailReason::Electrocuted);
        // Only the fence's own strike leaves the cat electrocuted; a cat already hit by a bullet
        // keeps that state.
        EXPECT_EQ(cat.CurState(), c.losses && !c.isBusy ? EPlayerState::Electrocuted
                                  : c.isBusy            ? EPlayerState::HitByBullet
                                                        : EPlayerState::Normal);
        // The level runs again before the next case spawns its fence and cat.
        level.isRunning = true;
        fence->GetEntity().Parent()->Destroy();
        cat.GetEntity().Destroy();
        StepFrames();
    }
}

TEST_F(ElectricityTest, APowerOnAtStartLightsInTheFirstFrameAndABulletSwitchTellsTheLesson) {
    const Ref<ElectricFence> fence = SpawnFence(0);
    // In the children, `.` names the entity itself and `..` its parent, so the lesson listens to
    // the button it hangs on and starts the step beside it.
    Entity& button = Spawn(R"(
        template: Props/Power/BlueButton
        at: [0, 6]
        with: {onAtStart: true}
        children:
          - {name: Step, OnboardingStepInfo: {}, OnboaringStepActivator: {_stepInfo: ., _activationType: ByScript}}
          - {name: Lesson, OB_ElectricityButton: {_obStep: Step, _button: ..}}
    )");
    // Spawning alone switches nothing; the start takes effect in the first frame.
    EXPECT_FALSE(fence->IsActive());
    StepFrames();
    EXPECT_TRUE(IsLit(*fence));
    EXPECT_EQ(presses.count, 0) << "starting on is no press";

    const Ref<Onboarding::OnboaringStepActivator> step =
        button.FindBelow("Step")->GetComponent<Onboarding::OnboaringStepActivator>();
    // The button began switched on, so this first press turns the fence off. It is counted as a
    // press, yet the lesson's step stays untouched.
    Walk(SpawnCat(), {0, 0, 6});
    EXPECT_FALSE(fence->IsActive());
    EXPECT_FALSE(step->IsActivated()) << "walking does not tell";
    EXPECT_EQ(presses.count, 1);
    button.GetComponent<ElectricityFenceButton>()->SwitchPower();
    EXPECT_TRUE(IsLit(*fence));
    EXPECT_TRUE(step->IsActivated());
    EXPECT_EQ(presses.count, 2) << "a bullet's switch is a press too";
}

TEST_F(ElectricityTest, SwitchingOffStopsEveryLoopAndSwitchingOnStartsTheHumAgain) {
    Spawn("CoreModuleInitializer: {modules: [{type: DatabaseModule, databases: [{type: DefinitionDatabase, "
          "folders: [Definitions/Audio/Props]}]}, {type: DefinitionModule}]}");
    // Sound definitions and an AudioManager are set up before the button, because the test counts
    // sources that are really playing.
    Spawn("{AudioManager: {audioMixer: Audio/Mixer}}");
    ElectricityFenceButton& button =
        *Spawn("{template: Props/Power/BlueButton, at: [0, 6]}").GetComponent<ElectricityFenceButton>();
    StepFrames();
    const auto loops = [] {
        int count = 0;
        for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>())
            count += source->IsLooping() && source->IsPlaying();
        return count;
    };
    button.TurnElectricityOn();
    button.TurnElectricityOn();
    // Two calls with no off between them start two loops. Switching off has to stop both, not just
    // the latest; one left over would make the last count 2 instead of 1.
    EXPECT_EQ(loops(), 2);
    button.TurnElectricityOff();
    EXPECT_EQ(loops(), 0);
    button.TurnElectricityOn();
    EXPECT_EQ(loops(), 1);
}

TEST_F(ElectricityTest, WiresGrowFromALineWhenPlayedAndShrinkBackWhenStopped) {
    Entity& effects = Spawn(R"(
        ElectricityEffects: {_activatablePart: Part, _wires: [W1, W2, W3, W4]}
        children:
          - {name: Part, active: false}
          - {name: W1, scale: [1, 2, 3]}
          - {name: W2}
          - {name: W3}
          - {name: W4}
    )");
    ElectricityEffects& wires = *effects.GetComponent<ElectricityEffects>();
    const auto scale = [&](std::string_view wire) { return effects.FindBelow(wire)->GetTransform().LocalScale(); };
    wires.Initialize();
    EXPECT_TRUE(effects.FindBelow("Part")->IsActive());
    // The first wire's scale serves as the model for the others: W2 has no scale of its own, yet
    // takes its length of 3 from W1, with zero width and height.
    EXPECT_EQ(scale("W2"), Vec3(0, 0, 3));
    wires.Play();
    StepSeconds(0.25);
    // W3 grows to the full size of W1, not to a size of its own.
    EXPECT_EQ(scale("W3"), Vec3(1, 2, 3));
    EXPECT_EQ(scale("W4"), Vec3(0, 0, 3)) << "only the first three are animated";
    wires.Stop();
    // Shrinking back is over within 0.17 s and keeps the length, so the wire ends as a line again.
    StepSeconds(0.17);
    EXPECT_EQ(scale("W1"), Vec3(0, 0, 3));
}

}

}
