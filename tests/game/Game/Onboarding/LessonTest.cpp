/*
 * Checks when onboarding steps activate and what they do to the hints and arrows tied to them. A
 * step is started either by a walker crossing its trigger box or by a direct TryActivateIt call.
 * The effects are read back from the step's own flags and from the animator triggers that hints
 * and arrows set. FakeCat marks a walker as the player, and the shared Triggers graph lets those
 * animators run without real animations.
 */
#include "game/Core/Actors/IPlayer.h"
#include "game/Game/Onboarding/CabinetExtraOnBoarding.h"
#include "game/Game/Onboarding/OnboardingController.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Onboarding {

using namespace Engine;

namespace {

/// Stands in for the cat.
class FakeCat final : public Component, public Core::IPlayer {
public:
    // There are no fields to fill from text, but ENGINE_TYPE registers the type, and the walker
    // gets it through AddComponent.
    static void Describe(TypeBuilder<FakeCat>&) {}
};

ENGINE_TYPE(FakeCat, Component);

// No state here is entered by a trigger, so a trigger that was set stays set and the tests can
// still read it with GetBool many frames later.
constexpr std::string_view Triggers =
    "{type: AnimationGraph, parameters: {Show: trigger, Hide: trigger, Idle: trigger}, states: {Still: {}}}";

class LessonTest : public EngineTest {
protected:
    Entity& Walker(bool isCat) {
        Entity& walker = Spawn(R"({at: [0, 0, -5], RigidBody: {isKinematic: true, useGravity: false},
                                   SphereCollider: {radius: 0.3, center: [0, 0.5, 0]}})");
        // This component is the sole difference between the cat and the box, so a different
        // outcome can come from nothing else.
        if (isCat) walker.AddComponent<FakeCat>();
        return walker;
    }
    OnboaringStepActivator& Step(std::string_view activation, bool usable = true) {
        // The box spans z from -1 to 1 and y from 0 to 2. A walker at z = -5 or 5 is well outside
        // it, and one at 0 is inside.
        return *Spawn(fmt::format(R"({{OnboardingStepInfo: {{_isUsable: {}}},
                                      OnboaringStepActivator: {{_stepInfo: ., _activationType: {}}},
                                      BoxCollider: {{isTrigger: true, size: 2, center: [0, 1, 0]}}}})",
                                  usable, activation))
                    .GetComponent<OnboaringStepActivator>();
    }
    static void WalkTo(Entity& walker, float z) {
        // The walker jumps rather than walks, and the 0.1 s gives physics time to notice the
        // change of overlap.
        walker.GetTransform().SetPosition({0, 0, z});
        StepSeconds(0.1);
    }
};

TEST_F(LessonTest, OnlyTheCatStartsAStepAndOnlyByTheCrossingItWaitsFor) {
    struct Case {
        std::string_view activation;
        bool isCat;
        bool afterEntering, afterLeaving;
    };
    // The flags are the expected IsActivated after the first entry and after the last exit. An
    // OnEnter step stays activated once the cat has left, so both are true for it.
    for (const Case& c :
         {Case{"OnEnter", true, true, true}, Case{"OnExit", true, false, true}, Case{"ByScript", true, false, false},
          Case{"OnEnter", false, false, false}, Case{"OnExit", false, false, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.activation, c.isCat ? "cat" : "box"));
        OnboaringStepActivator& step = Step(c.activation);
        Entity& walker = Walker(c.isCat);
        int activations = 0;
        step.Event_OnActivation.Subscribe(this, [&](OnboardingStepInfo&) { ++activations; });
        WalkTo(walker, 0);
        EXPECT_EQ(step.IsActivated(), c.afterEntering);
        // Out, in and out again: the second crossing must not activate the step another time,
        // which the count of 1 below verifies.
        WalkTo(walker, 5);
        WalkTo(walker, 0);
        WalkTo(walker, 5);
        EXPECT_EQ(step.IsActivated(), c.afterLeaving);
        EXPECT_EQ(activations, c.afterLeaving ? 1 : 0);
        // The next case puts its step and walker in the same places, so both of these have to be
        // gone first.
        step.GetEntity().Destroy();
        walker.Destroy();
        StepFrames();
    }
}

TEST_F(LessonTest, EachStepHidesTheHintsOfTheOneBeforeAndOpensTheStepsItLists) {
    Entity& lesson = Spawn(fmt::format(R"({{
        OnboardingController: {{_steps: [First, Second]}},
        children: [
          {{name: HintA, InWorldUI_Item: {{_animator: .}}, Animator: {{graph: {0}}}}},
          {{name: HintB, InWorldUI_Item: {{_animator: .}}, Animator: {{graph: {0}}}}},
          {{name: First, OnboardingStepInfo: {{_itemsToShow: [HintA], _stepsToMakeUsableToActivation: [Second]}},
            OnboaringStepActivator: {{_stepInfo: ., _activationType: ByScript}}}},
          {{name: Second, OnboardingStepInfo: {{_isUsable: false, _itemsToShow: [HintB]}},
            OnboaringStepActivator: {{_stepInfo: ., _activationType: ByScript}}}}]}})",
                                       Triggers));
    // Looks steps up by their order among the children, not by name: First must stay ahead of
    // Second in the text above, and any other name yields Second. The hint lookup below relies on
    // order in the same way.
    const auto step = [&](std::string_view name) {
        return lesson.GetComponentsBelow<OnboaringStepActivator>().at(name == "First" ? 0 : 1);
    };
    const auto hint = [&](std::string_view name, std::string_view trigger) {
        return lesson.GetComponentsBelow<Animator>()
            .at(name == "HintA" ? 0 : 1)
            ->GetBool(AnimationId(std::string(trigger)));
    };

    // Second starts out unusable, so the attempt is refused until First has opened it.
    step("Second")->TryActivateIt();
    EXPECT_FALSE(step("Second")->IsActivated());

    // The repeat must change nothing. First is no longer usable after its activation, and a second
    // run could hide the hint it has just shown.
    step("First")->TryActivateIt();
    step("First")->TryActivateIt();
    EXPECT_TRUE(hint("HintA", "Show"));
    EXPECT_FALSE(hint("HintA", "Hide"));
    EXPECT_TRUE(step("Second")->StepInfo().IsUsable());
    EXPECT_FALSE(step("First")->StepInfo().IsUsable());

    // The same call that was refused before now succeeds, and it hides the hint of First as well
    // as showing its own.
    step("Second")->TryActivateIt();
    EXPECT_TRUE(hint("HintA", "Hide"));
    EXPECT_TRUE(hint("HintB", "Show"));
}

TEST_F(LessonTest, TheCabinetArrowsBlinkOneAfterAnotherAndAllHideWhenTheCatIsInside) {
    Entity& lesson = Spawn(fmt::format(R"({{
        CabinetExtraOnBoarding: {{_obStep: Inside, _blinkingArrows: [A1, A2, A3]}},
        children: [
          {{name: Inside, OnboardingStepInfo: {{}}, OnboaringStepActivator: {{_stepInfo: ., _activationType: ByScript}}}},
          {{name: A1, BlinkingArrow: {{_animator: .}}, Animator: {{graph: {0}}}}},
          {{name: A2, BlinkingArrow: {{_animator: .}}, Animator: {{graph: {0}}}}},
          {{name: A3, BlinkingArrow: {{_animator: .}}, Animator: {{graph: {0}}}}}]}})",
                                       Triggers));
    const std::vector<Ref<Animator>> arrows = lesson.GetComponentsBelow<Animator>();
    // Adds up the arrows whose Idle trigger is set, each true counting as 1.
    const auto blinking = [&] {
        int count = 0;
        for (const Ref<Animator>& arrow : arrows) count += arrow->GetBool(AnimationId("Idle"));
        return count;
    };

    // The samples fall at 0.45, 0.55 and 0.85 s from the start and find none, one and two arrows
    // blinking, so the third is still waiting when the step is activated.
    StepSeconds(0.45);
    EXPECT_EQ(blinking(), 0);
    StepSeconds(0.1);
    EXPECT_EQ(blinking(), 1);
    StepSeconds(0.3);
    EXPECT_EQ(blinking(), 2);
    // The cat slips in before the last arrow has begun: it must not start blinking afterwards.
    lesson.GetComponentBelow<OnboaringStepActivator>()->TryActivateIt();
    StepSeconds(1);
    // The two arrows that were blinking must have had Idle cleared, and the third must not have
    // set it late. Hide reaches all three, even the one that never began.
    EXPECT_EQ(blinking(), 0);
    for (const Ref<Animator>& arrow : arrows) EXPECT_TRUE(arrow->GetBool(AnimationId("Hide")));
}

TEST_F(LessonTest, AnArrowThatIsGoneBeforeItsDelayDoesNothing) {
    Entity& arrow = Spawn(fmt::format("{{BlinkingArrow: {{_animator: ., _autoStart: true, _autoStartDelay: 0.5}}, "
                                      "Animator: {{graph: {}}}}}",
                                      Triggers));
    StepSeconds(0.2);
    // Gone at 0.2 s, before the delay of 0.5 s is over. The steps that follow run past that
    // moment, and the test passes if nothing fails while they do.
    arrow.Destroy();
    StepSeconds(1);
}

}

}
