/*
 * Plays small animation graphs, written as YAML in the tests, on a puppet component and its child,
 * and checks the fields, poses, states and method calls that result. Start writes the graph,
 * spawns the entity that uses it and keeps references to its animator, puppet and arm. Time then
 * moves in engine frames, sixty to the second, or by Advance with an exact step, where a step of 0
 * applies pending changes without moving time.
 */
#include "engine/Animation/Animator.h"

#include "engine/Animation/AnimationGraph.h"
#include "tests/Support/EngineTest.h"

namespace Engine {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The target of the tracks, with a field for each kind of value. It notes the words its method is
// called with and counts the notices of changed fields, so tests can tell a repeated call or a
// needless write.
struct Puppet final : Component {
    static void Describe(TypeBuilder<Puppet>& type) {
        // Tracks and events reach members by the names registered here, as in .Puppet.level and
        // .Say.
        type.Field("level", &Puppet::level).Field("count", &Puppet::count).Field("tint", &Puppet::tint);
        type.Field("face", &Puppet::face).Method("Say", &Puppet::Say);
    }

    void Say(const std::string& word) { said.push_back(word); }
    void OnFieldsChanged() override { ++changes; }

    float level = 0;
    int count = 0;
    Color tint;
    Ref<Asset> face;
    std::vector<std::string> said;
    int changes = 0;
};

ENGINE_TYPE(Puppet, Component);

}

class AnimatorTest : public EngineTest {
protected:
    /// A puppet that plays the given keys of a graph, and has a child called Arm.
    void Start(std::string_view graph, std::string_view moreFields = "") {
        // The graph has to exist before the entity is spawned, since the animator refers to it by
        // name. Doubled braces are fmt's escape for a single one.
        WriteContent("Moves.yaml", fmt::format("{{type: AnimationGraph, {}}}", graph));
        Entity& root = Spawn(fmt::format(R"(
            Puppet: {{}}
            Animator: {{graph: Moves, {}}}
            children: [{{name: Arm, at: [1, 2, 3], rotation: 90, scale: 2}}])",
                                         moreFields));
        animator = root.GetComponent<Animator>();
        puppet = root.GetComponent<Puppet>();
        arm = root.Find("Arm")->GetTransform();
    }
    std::string State() const { return std::string(animator->CurrentState().Name()); }

    Ref<Animator> animator;
    Ref<Puppet> puppet;
    Ref<Transform> arm;
};

TEST_F(AnimatorTest, DrivesEveryKindOfFieldAndReturnsThemToRest) {
    WriteContent("Faces.yaml", "assets: {Glad: {type: AnimationClip}, Sad: {type: AnimationClip}}");
    // A path that starts with a dot means the animated entity itself, otherwise a child by name. A
    // + adds to the value at rest and a * multiplies it: halfway, the arm's y is 2 + 1, and its y
    // scale is 2 * 3.
    Start(R"(states: {Still: {}, Act: {ease: Linear, tracks: {
        .Puppet.level: {0: 0, 1 InQuad: 8}, .Puppet.count: {0: 0, 1: 10}, .Puppet.tint.a: {0: 1, 1: 0},
        .Puppet.face: {0: Faces/Sad, 0.6: Faces/Glad}, .Puppet.enabled: false, Arm.active: {0: true, 0.4: false},
        Arm.position.y+: {0: 0, 1: 2}, Arm.rotation.x+: {0: 0, 1: 60}, Arm.scale*: [1, 3, 1]}}})");
    animator->Play("Act");
    StepFrames(29);
    // The clip drives only the tint's alpha, so a red set meanwhile must survive both the clip and
    // the return to rest.
    puppet->tint.r = 0.25f;
    StepFrames();

    // At half a second InQuad has covered 0.5 * 0.5 of the way to 8, which is 2, while the linear
    // count is at 5.
    EXPECT_NEAR(puppet->level, 2, 1e-4);
    EXPECT_EQ(puppet->count, 5);
    EXPECT_NEAR(puppet->tint.a, 0.5f, 1e-4);
    // References cannot be blended: Sad holds until the key at 0.6.
    EXPECT_EQ(puppet->face->Name(), "Sad");
    EXPECT_FALSE(puppet->IsRunning());
    EXPECT_FALSE(arm->GetEntity().IsActive());
    EXPECT_NEAR(glm::distance(arm->Position(), Vec3(1, 3, 3)), 0, 1e-4);
    // The resting turn of 90 points forward along x. Half of the added 60 tilts it by 30 degrees,
    // giving cos 30 and -sin 30.
    EXPECT_NEAR(glm::distance(arm->Forward(), Vec3(std::sqrt(0.75f), -0.5f, 0)), 0, 1e-4);
    EXPECT_EQ(arm->LocalScale(), Vec3(2, 6, 2));

    StepSeconds(1);
    // The clip is over and its values hold, so further frames must not report changes.
    const int changes = puppet->changes;
    StepFrames(5);
    EXPECT_EQ(puppet->face->Name(), "Glad");
    EXPECT_EQ(puppet->changes, changes);

    animator->Play("Still");
    StepFrames();
    EXPECT_GT(puppet->changes, changes);
    EXPECT_EQ(puppet->tint, (Color{0.25f, 1, 1, 1}));
    EXPECT_FALSE(puppet->face);
    EXPECT_TRUE(puppet->IsRunning() && arm->GetEntity().IsActive());
    EXPECT_EQ(arm->Position(), Vec3(1, 2, 3));

    // Still has no track for the level, so the animator must leave a value set from outside alone.
    puppet->level = 42;
    StepFrames();
    EXPECT_EQ(puppet->level, 42);
}

TEST_F(AnimatorTest, ALoopLeadsBackToItsFirstKeyAndAShiftedTrackRunsLate) {
    Start(R"(states: {Trot: {loop: true, length: 1, tracks: {
        .Puppet.level: &swing {0: 0, 0.25: 1, 0.75: -1}, .position.x: {<<: *swing, shift: 0.5}}}})");
    animator->Advance(0.99f);
    const float before = puppet->level;
    // The curve climbs from -1 at 0.75 to the first key's 0 at 1. A hundredth of a second before
    // the end, at a slope of 4, it stands at -0.04.
    EXPECT_NEAR(before, -0.04f, 0.005f);
    animator->Advance(0.02f);
    // Just as far past the seam the value is mirrored, so the loop runs through without a kink.
    EXPECT_NEAR(puppet->level, -before, 1e-4);
    // With the shift, 1.01 reads the curve at 0.51, just past the middle of its fall from 1 to -1.
    // The eased fall is steeper there than a straight line, which would give -0.04.
    EXPECT_NEAR(puppet->GetTransform().Position().x, -0.06f, 1e-3);
}

TEST_F(AnimatorTest, EventsAreMadeOnceForEachPassWhateverTheFrameLength) {
    // The last event sets the length to 0.5, so 1.2 seconds hold two full passes and the start of
    // a third: seven calls.
    Start("states: {Walk: {loop: true, events: {0: .Say(a), 0.3: .Say(b), 0.5: .Say(c)}}}");
    for (float frame : {0.001f, 0.25f, 1.2f}) {
        animator->PlayFrom("Walk", 0);
        // The last step is cut to what is left, so each frame length adds up to 1.2. The longest
        // covers all passes in one call.
        for (float left = 1.2f; left > 0; left -= frame) animator->Advance(std::min(frame, left));
        EXPECT_THAT(std::exchange(puppet->said, {}), ElementsAre("a", "b", "c", "a", "b", "c", "a")) << frame;
    }
}

TEST_F(AnimatorTest, AClosingEventSurvivesAnEarlyExitButNotAnInterruption) {
    Start(R"(states: {Idle: {}, Outro: {trigger: Outro, events: {1: .Say(end)}}},
             transitions: [{from: Outro, to: Idle, after: 0.5, fade: 0.1}])");
    animator->SetTrigger("Outro");
    StepFrames(10);
    // Play breaks off Outro long before its event at 1, which is therefore dropped.
    animator->Play("Idle");
    StepSeconds(2);
    EXPECT_THAT(puppet->said, ElementsAre());

    animator->SetTrigger("Outro");
    // Here the graph's own transition leaves Outro at 0.5, and the event still comes, once.
    StepSeconds(2);
    EXPECT_THAT(puppet->said, ElementsAre("end"));
}

TEST_F(AnimatorTest, TriggersWaitForTheirTransitionAndTheLatestWins) {
    Start(R"(parameters: {Leave: trigger},
             states: {Hidden: {}, Intro: {trigger: Intro, length: 0.5, next: Idle}, Idle: {trigger: Idle}, Gone: {}},
             transitions: [{from: Idle, to: Gone, when: Leave}])");
    animator->SetTrigger("Idle");
    animator->SetTrigger("Intro");
    animator->Advance(0);
    EXPECT_EQ(State(), "Intro");

    // Only Idle has a transition for Leave, so the trigger stays set through Intro. The 30th frame
    // completes Intro's 0.5 seconds and passes through Idle to Gone at once, using the trigger up.
    animator->SetTrigger("Leave");
    StepFrames(29);
    EXPECT_EQ(State(), "Intro");
    StepFrames();
    EXPECT_EQ(State(), "Gone");
    EXPECT_FALSE(animator->GetBool("Leave"));

    animator->SetTrigger("Intro");
    animator->ResetTriggers();
    animator->SetTrigger("Nonsense");
    StepFrames();
    EXPECT_EQ(State(), "Gone");
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("no parameter 'Nonsense'")));
}

TEST_F(AnimatorTest, ConditionsMustAllHoldForAsLongAsIsAsked) {
    Start(R"(parameters: {Speed: 0, IsWet: true}, states: {Stand: {}, Sit: {}},
             transitions: [{from: Stand, to: Sit, when: [Speed < 0.1, not IsWet], for: 1}, {to: Stand, when: Speed > 0.1}])");
    // Speed meets its condition but IsWet does not, so these two seconds count for nothing.
    StepSeconds(2);
    animator->SetBool("IsWet", false);
    StepSeconds(0.8);
    // One frame of a failed condition restarts the count. The two stretches of 0.8 add up to more
    // than 1, yet only the second counts, and 0.3 more completes it.
    animator->SetFloat("Speed", 1);
    StepFrames();
    animator->SetFloat("Speed", 0);
    StepSeconds(0.8);
    EXPECT_EQ(State(), "Stand");
    StepSeconds(0.3);
    EXPECT_EQ(State(), "Sit");
    // The transition back names no state to leave, and applies from Sit.
    animator->SetFloat("Speed", 1);
    StepFrames();
    EXPECT_EQ(State(), "Stand");
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeGoesOnWithoutAJump) {
    Start(R"(states: {Low: {tracks: {.Puppet.level: 2, Arm.rotation: 350}},
                      High: {tracks: {.Puppet.level: 10, Arm.rotation: 30}}, Rest: {}})");
    StepFrames();
    animator->Play("High", 1);
    StepFrames(30);
    EXPECT_NEAR(puppet->level, 6, 1e-3);
    // The turn from 350 to 30 takes the short way through 0, so its middle is 10 and not 190.
    EXPECT_NEAR(arm->Euler().y, 10, 0.01);

    // Interrupts the fade at 6. Rest has no tracks, so the level must sink to its resting 0 over
    // 30 frames, about 0.2 a frame; a jump to either state's value would break the limit.
    animator->Play("Rest", 0.5f);
    for (int frame = 0; frame < 31; ++frame) {
        const float before = puppet->level;
        StepFrames();
        EXPECT_NEAR(puppet->level, before, 0.35f);
    }
    EXPECT_EQ(puppet->level, 0);
}

TEST_F(AnimatorTest, ABlendKeepsItsClipsInStepAndALayerBuildsOnIt) {
    Start(R"(parameters: {Speed: 3},
             states: {Move: {blend: Speed, clips: {2: {ease: Linear, tracks: {.Puppet.level: {0: 0, 1: 10}}},
                                                   4: {ease: Linear, tracks: {.Puppet.level: {0: 0, 0.5: 30}}}}}},
             layers: [{states: {Calm: {}, Excited: {trigger: Excite, tracks: {.Puppet.level+: 100}}}}])");
    // The clips last 1 and 0.5 seconds, or 1 and 2 passes a second. Speed 3 weighs them equally,
    // so a third of a second at 1.5 passes is half a pass: 5 and 15 average 10.
    StepFrames(20);
    EXPECT_NEAR(puppet->level, 10, 1e-3);

    animator->SetFloat("Speed", 9);
    animator->SetTrigger("Excite");
    // Playing the current state again keeps its place. Speed 9 lies beyond the last clip, which
    // alone counts with 15, and the layer adds 100.
    animator->Play("Move");
    animator->Advance(0);
    EXPECT_NEAR(puppet->level, 115, 1e-3);
}

TEST_F(AnimatorTest, StartsAfreshWhenEnabledAgainAndKeepsWhatWasSetMeanwhile) {
    Start(
        "parameters: {IsOn: false}, states: {Idle: {}, Up: {trigger: Up, tracks: {Arm.position+: 1, Arm.scale*: 2}}}");
    animator->SetTrigger("Up");
    animator->SetBool("IsOn", true);
    StepFrames();

    animator->GetEntity().SetActive(false);
    animator->SetTrigger("Up");
    // Moved while the animator is off: this must become the new resting position, not be
    // overwritten by the one from before.
    arm->SetLocalPosition(Vec3(9));
    animator->GetEntity().SetActive(true);
    StepFrames();

    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->GetBool("IsOn"));
    // The doubling by Up is gone and the arm is back at its own scale of 2. The trigger set while
    // inactive has not started Up again.
    EXPECT_EQ(arm->LocalScale(), Vec3(2));
    EXPECT_EQ(arm->LocalPosition(), Vec3(9));
}

TEST_F(AnimatorTest, FindsAReplacedModelAndCanRunInRealTime) {
    Start("states: {Wave: {ease: Linear, tracks: {Arm.position.x: {0: 0, 1: 6}, Tail.scale: 2}}}",
          "allowMissing: true, realTime: true, speed: 2");
    // Stops game time, which an animator in real time must ignore.
    Time::SetScale(0);
    StepFrames(5);
    arm->GetEntity().Destroy();
    // The new arm lies one level deeper and is still found by name. The clip kept running during
    // the swap: 15 frames at double speed are half a second, so x is 3.
    const Entity& newArm = animator->GetEntity().CreateChild("Model").CreateChild("Arm");
    StepFrames(10);
    EXPECT_NEAR(newArm.GetTransform().Position().x, 3, 1e-4);
}

TEST_F(AnimatorTest, OneThatAClipSwitchesOnIsPosedInTheSameFrameAndAClipMaySwitchOffItsOwn) {
    Entity& root = Spawn(R"(
        Puppet: {}
        Animator: {clip: {tracks: {Sign.active: true, .active: {0: true, 0.1: false}}, events: {0.1: .Say(bye)}}}
        children: [{name: Sign, active: false, Animator: {clip: {tracks: {.scale: 3}}}}])");
    StepFrames();
    // The sign's own animator was inactive when the frame began, yet its scale is already applied.
    EXPECT_EQ(root.Find("Sign")->GetTransform().LocalScale(), Vec3(3));
    StepFrames(10);
    EXPECT_FALSE(root.IsActive());
    // The event falls on the same moment as the key that switches the entity off, and must still
    // be made.
    EXPECT_THAT(root.GetComponent<Puppet>()->said, ElementsAre("bye"));

    // The clip starts over at its first key; had it kept its place, it would switch the entity off
    // again.
    root.SetActive(true);
    StepFrames();
    EXPECT_TRUE(root.IsActive());
}

TEST_F(AnimatorTest, AMissingEntityOrMethodIsLoggedOnceAndTheRestPlays) {
    Start("states: {Act: {tracks: {Leg.scale: 2, .Puppet.level: 1}, events: {0: .Sing}}}");
    StepFrames(3);
    EXPECT_EQ(puppet->level, 1);
    // Three frames have passed, but each mistake appears just once.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Moves.yaml:1"), HasSubstr("Sing")));

    Reboot();
    // Loading all content reports the missing entity without a frame being played.
    EXPECT_THAT(Content::LoadEverything(), ElementsAre(HasSubstr("no 'Leg.scale'")));
}

TEST_F(AnimatorTest, MistakesInAGraphNameTheirFileAndLine) {
    // Pairs of a graph's states and a part of the message expected. Some texts close the states
    // early and go on with transitions.
    const std::pair<std::string, std::string> mistakes[] = {
        {"{A: {tracks: {.Puppet.nose: 1}}}", "no field nose"},
        {"{A: {tracks: {.Muppet.level: 1}}}", "no component type Muppet"},
        {"{A: {tracks: {.scale.w: 1}}}", "no channel w"},
        {"{A: {tracks: {.active+: true}}}", "only numbers"},
        {"{A: {tracks: {.scale: {soon: 1}}}}", "soon"},
        {"{A: {tracks: {.scale: {0 Wobbly: 1}}}}", "Wobbly"},
        {"{A: {tracks: {.scale: {1: 1, 1.0: 2}}}}", "two keys"},
        {"{A: {length: 1, events: {2: .Say(late)}}}", "length is 1"},
        {"{A: {next: B}}", "no state 'B'"},
        {"{A: {nxet: A}}", "nxet"},
        {"{A: {blend: Speed, clips: {}}}", "no parameter 'Speed'"},
        {"{A: {trigger: Go}}, transitions: [{to: A, when: Go = 1}]", "Expected a condition"},
        {"{A: {}}, transitions: [{to: A, wen: Go}]", "wen"},
    };
    for (int file = 0; const auto& [states, expected] : mistakes) {
        const std::string name = fmt::format("Wrong{}", ++file);
        WriteContent(name + ".yaml", fmt::format("{{type: AnimationGraph,\n states: {}}}", states));
        EXPECT_THAT([&] { Content::Load<AnimationGraph>(name); },
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr(name + ".yaml:2"), HasSubstr(expected))));
    }
}

}
