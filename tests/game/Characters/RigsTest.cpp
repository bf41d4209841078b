/*
 * Checks the animated characters from the game's content: their size, their bones, and how their
 * animation graphs answer to triggers and parameters. For the kitten the tables in its README say
 * what must exist, and the tests go through their rows and try each against the spawned rig or its
 * graph. Animations run in simulated time, so a test sets a parameter or trigger, steps some
 * frames or seconds, and then looks at the state, a bone or the number of calls made.
 */
#include "engine/Animation/AnimationGraph.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Text/Text.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/ProjectFolder.h"

#include <regex>

namespace Engine {

namespace {

/// Counts the calls that the kitten's room graph makes, in place of the room's own component.
struct RoomCalls final : Component {
    int meals = 0;
    int moodsRestored = 0;

    // The graph calls these methods by name, so the texts must match the names it uses.
    static void Describe(TypeBuilder<RoomCalls>& type) {
        type.Method("FeedingAnimEnd", &RoomCalls::FeedingAnimEnd);
        type.Method("SwitchToHappinessRelatedAnimations", &RoomCalls::SwitchToHappinessRelatedAnimations);
    }
    void FeedingAnimEnd() { ++meals; }
    void SwitchToHappinessRelatedAnimations() { ++moodsRestored; }
};
// Makes the type known by name, so that the YAML below can put a `RoomCalls` on the kitten.
ENGINE_TYPE(RoomCalls, Component);

/// The cells of each row of the table under a heading of the kitten's notes, which the code relies on.
std::vector<std::vector<std::string>> KittenTable(std::string_view heading) {
    const std::string notes = Files::Read(ProjectFolder() / "content/Characters/Kitten/README.md").value();
    std::vector<std::vector<std::string>> rows;
    bool isUnder = false;
    for (const std::string& line : Text::Split(notes, '\n')) {
        // Each second-level heading switches the reading on or off, so the table ends where the
        // next such heading begins.
        if (line.starts_with("## ")) isUnder = line.substr(3) == heading;
        // Dropping the first bar makes cell 0 the first column: "| `A` | `B` |" gives " `A` ", "
        // `B` " and an empty last cell. The cells keep their backticks for `Quoted`.
        if (isUnder && line.starts_with("| `")) rows.push_back(Text::Split(line.substr(1), '|'));
    }
    return rows;
}

/// The names between backticks.
std::vector<std::string> Quoted(const std::string& text) {
    static const std::regex quoted("`([^`]+)`");
    std::vector<std::string> names;
    // The iterator made without arguments marks the end; group 1 is the name without its
    // backticks.
    for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it) names.push_back((*it)[1]);
    return names;
}

}

class RigsTest : public EngineTest {
protected:
    RigsTest() { MountGameContent(); }

    /// With `Inactive`, also those of what is hidden until needed.
    size_t TrianglesOf(std::string_view path, EInclude include = EInclude::Active) {
        // Counts on an instance, so parts that come from nested templates are included.
        size_t count = 0;
        for (const auto& renderer : Instantiate(Content::LoadTemplate(path)).GetComponentsBelow<MeshRenderer>(include))
            count += renderer->mesh->Data().indices.size() / 3;
        return count;
    }
};

TEST_F(RigsTest, TheCatSitsWhenLeftAloneAndTrotsOffAtOnce) {
    Entity& cat = Spawn("{Animator: {graph: Characters/Cat/Moves}, children: [{template: Characters/Cat/Rig}]}");
    Animator& animator = *cat.GetComponent<Animator>();
    const Transform& leg = cat.FindBelow("LegFrontLeft")->GetTransform();

    StepSeconds(4);
    EXPECT_EQ(animator.CurrentState(), AnimationId("Sit"));

    // Even a slow speed must bring the sitting cat to its feet within 0.2 seconds.
    animator.SetFloat("MoveSpeed", 0.06f);
    StepSeconds(0.2);
    EXPECT_EQ(animator.CurrentState(), AnimationId("IdleMove"));
    // A leg passes through the upright on each swing, so a single frame could show a small angle.
    // The widest of 30 frames tells whether it really trots.
    float widestSwing = 0;
    for (int frame = 0; frame < 30; ++frame) {
        StepFrames();
        widestSwing = std::max(widestSwing, Math::Angle(leg.Up(), Axis::Up));
    }
    EXPECT_GT(widestSwing, 30);
}

TEST_F(RigsTest, TheyAreCheapEnoughToDrawWithoutAGraphicsCard) {
    EXPECT_LT(TrianglesOf("Characters/Cat/Rig"), 4500u);
    EXPECT_LT(TrianglesOf("Characters/Guard/Rig"), 1500u);
    EXPECT_LT(TrianglesOf("Characters/Kitten/Kitten", EInclude::Inactive), 5000u) << "with all of its faces and dirt";
    EXPECT_LT(TrianglesOf("Characters/Kitten/Cage"), 1100u);
}

TEST_F(RigsTest, TheKittenHasEveryBoneAndDirtObjectThatItsNotesName) {
    const Entity& kitten = Spawn("template: Characters/Kitten/Kitten");
    const auto bones = KittenTable("Bones");
    // Keeps the test from passing on an empty table, as after a renamed heading.
    ASSERT_GE(bones.size(), 10u);
    for (const auto& row : bones)
        for (const std::string& cell : {row[0], row[1]})
            for (const std::string& bone : Quoted(cell)) EXPECT_TRUE(kitten.FindBelow(bone)) << bone;

    // The dirt must be there to be switched on, yet hidden at first.
    for (const char* dirt : {"Dirt1", "Dirt2", "Dirt3", "Dirt4", "Dirt5", "Stink"}) {
        const Ref<Entity> found = kitten.FindBelow(dirt);
        ASSERT_TRUE(found) << dirt;
        EXPECT_FALSE(found->IsActive()) << dirt << " shows on a clean kitten.";
    }
}

// The code sets these names; a state that is missing or answers to the wrong trigger would leave the kitten as it was.
TEST_F(RigsTest, EveryTriggerThatTheKittensNotesNameLeadsToItsStateInBothGraphs) {
    const auto states = KittenTable("States");
    const auto parameters = KittenTable("Parameters");
    ASSERT_GE(states.size(), 18u);
    ASSERT_GE(parameters.size(), 4u);
    // Matches a condition such as "`Speed` = 0.5" in a row's third cell, as the name and the
    // number.
    static const std::regex setting("`([^`]+)` = ([0-9.]+)");

    for (const char* graph : {"Characters/Kitten/Moves", "Characters/Kitten/RoomMoves"}) {
        SCOPED_TRACE(graph);
        const AnimationGraph& moves = Content::Load<AnimationGraph>(graph);
        for (const auto& row : parameters) {
            // `at` throws when the cell has no name in backticks, so a malformed row fails the
            // test.
            const auto found = moves.FindParameter(Quoted(row[0]).at(0));
            ASSERT_TRUE(found) << row[0];
            EXPECT_FALSE(moves.Parameters()[*found].isTrigger) << row[0];
        }

        // `RoomCalls` is there for the calls that the room graph makes. The doubled braces are how
        // fmt writes a single one.
        Entity& kitten =
            Spawn(fmt::format("{{template: Characters/Kitten/Kitten, with: {{graph: {}}}, RoomCalls: {{}}}}", graph));
        Animator& animator = *kitten.GetComponent<Animator>();
        // One kitten goes through all the rows, so each trigger is tried from the state that the
        // row before has left, not from a fresh start.
        for (const auto& row : states) {
            const std::string trigger = Quoted(row[0]).at(0);
            const std::string state = Quoted(row[1]).at(0);
            // Back to 0 first, so that a value set for an earlier row cannot steer this one. Then
            // the row's own condition is set, before the trigger, since it helps to choose the
            // state.
            for (const auto& each : parameters) animator.SetFloat(Quoted(each[0]).at(0), 0);
            std::smatch match;
            if (std::regex_search(row[2], match, setting)) animator.SetFloat(match[1].str(), std::stof(match[2]));

            animator.SetTrigger(trigger);
            StepFrames(2);
            EXPECT_EQ(animator.CurrentState(), AnimationId(state)) << trigger << " " << row[2];
            // Lets the state run on for a while before the next trigger.
            StepSeconds(0.5);
        }
    }
}

TEST_F(RigsTest, InItsRoomTheKittenSaysWhenAMealACelebrationAndAShakeAreOver) {
    Entity& kitten =
        Spawn("{template: Characters/Kitten/Kitten, with: {graph: Characters/Kitten/RoomMoves}, RoomCalls: {}}");
    Animator& animator = *kitten.GetComponent<Animator>();
    const RoomCalls& calls = *kitten.GetComponent<RoomCalls>();

    animator.SetTrigger("Eating");
    StepSeconds(3.2);
    // The meal is still going on at 3.2 seconds and has ended, once, by 3.6.
    EXPECT_EQ(calls.meals, 0);
    StepSeconds(0.4);
    EXPECT_EQ(calls.meals, 1);

    // The celebration and the shake after brushing each restore the mood once, hence 2, and
    // neither counts as a meal.
    animator.SetTrigger("Celebrate");
    StepSeconds(1.8);
    animator.SetTrigger("BrushDone");
    StepSeconds(2);
    EXPECT_EQ(calls.moodsRestored, 2);
    EXPECT_EQ(calls.meals, 1);

    // Elsewhere the meal goes on for as long as the code wants, and calls nothing.
    Entity& avatar = Spawn("template: Characters/Kitten/Kitten");
    // This kitten keeps its template's own graph, and has no `RoomCalls` to receive a call.
    avatar.GetComponent<Animator>()->SetTrigger("Eating");
    StepSeconds(5);
    EXPECT_EQ(avatar.GetComponent<Animator>()->CurrentState(), AnimationId("Eating"));
}

TEST_F(RigsTest, TheCageDropsItsLockAndSwingsItsDoorOpen) {
    Entity& cage = Spawn("template: Characters/Kitten/Cage");
    const Transform& door = cage.FindBelow("Door")->GetTransform();
    const Transform& lock = cage.FindBelow("Lock")->GetTransform();
    // A copy of the rotation at rest, against which the open door is measured later.
    const Quat closed = door.LocalRotation();
    // The door must not drift open by itself before the trigger.
    StepSeconds(1);
    EXPECT_NEAR(Math::Angle(door.LocalRotation() * Axis::Forward, closed * Axis::Forward), 0, 0.01);

    cage.GetComponent<Animator>()->SetTrigger("Unlock");
    StepSeconds(1);
    // The angle between where the door faced and where it faces now: 115 degrees, give or take
    // one.
    EXPECT_NEAR(Math::Angle(door.LocalRotation() * Axis::Forward, closed * Axis::Forward), 115, 1);
    // The lock is not removed but shrunk to nothing.
    EXPECT_EQ(lock.LocalScale(), Vec3(0));
}

}
