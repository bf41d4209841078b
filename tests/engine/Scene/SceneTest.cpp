/*
 * Checks the order in which the engine calls component hooks, and how entities, transforms, events
 * and scenes behave around them. Probe writes each hook it receives to one shared log and then
 * runs whatever action the test has stored for that hook. A test sets up entities, steps frames,
 * and compares what TakeHooks returns with the exact order expected. TakeHooks also empties the
 * log, so each check sees only what ran since the last one.
 */
#include "engine/Content/SceneLoader.h"
#include "engine/Scene/Hooks.h"
#include "tests/Support/EngineTest.h"

namespace Engine {

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Global<std::vector<std::string>> hooksRun;

std::vector<std::string> TakeHooks() {
    return std::exchange(*hooksRun, {});
}

/// Notes each hook, and does what the test asks in it.
class Probe : public Component {
public:
    // Keyed by the words that the hooks below pass to Note, such as "frame". A key that is none of
    // these is never run by a hook.
    std::map<std::string, std::function<void()>> in;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }

    void Note(const std::string& hook) {
        // Logged before the action runs, so a hook that throws still shows in the log.
        hooksRun->push_back(Name() + " " + hook);
        if (in.contains(hook)) in[hook]();
    }
};
ENGINE_TYPE(Probe, Component);

struct EarlyProbe final : Probe {
    static void Describe(TypeBuilder<EarlyProbe>& type) { type.Attribute(ExecutionOrder{-5}); }
};
ENGINE_TYPE(EarlyProbe, Probe);

// "create" and "enable" have run by the time this returns. An action for those two has to be set
// in the callback that AddComponent takes.
Probe& AddProbe(std::string name) {
    return Entity::Create(std::move(name)).AddComponent<Probe>();
}

// The Ref is taken by value, since the coroutine outlives the call and a reference to the argument
// could dangle after the co_await.
Task<bool> IsGoneAtEndOfFrame(Ref<Probe> probe) {
    co_await EndOfFrame();
    co_return !probe;
}

testing::Matcher<Vec3> IsNear(Vec3 expected) {
    return testing::ResultOf([=](Vec3 actual) { return glm::distance(actual, expected); }, testing::Lt(1e-4f));
}

using SceneTest = EngineTest;

}

TEST_F(SceneTest, HooksRunInExecutionOrderAndOnlyForWhatIsActiveAndEnabled) {
    Entity& root = Spawn(R"(
        name: a
        Probe:
        children:
          - {name: b, EarlyProbe: }
          - {name: off, Probe: {enabled: false}}
          - {name: hidden, active: false, Probe: }
    )");
    // b comes before its parent because of its order of -5. A disabled component is still created,
    // but one on an inactive entity gets no hook at all.
    EXPECT_THAT(TakeHooks(), ElementsAre("b create", "b enable", "a create", "a enable", "off create"));
    StepFrames();
    EXPECT_THAT(TakeHooks(), ElementsAre("b first", "a first", "b frame", "a frame", "b late", "a late"));

    root.SetActive(false);
    StepFrames();
    root.SetActive(true);
    Hooks::Quit();
    EXPECT_THAT(TakeHooks(), ElementsAre("b disable", "a disable", "b enable", "a enable", "b quit", "a quit"));

    root.Destroy();
    StepFrames();
    // Destroy waits for the end of the frame, so frame and late still run. Then all are disabled
    // before the first is destroyed; "off" was never enabled and gets only its destroy.
    EXPECT_THAT(TakeHooks(), ElementsAre("b frame", "a frame", "b late", "a late", "b disable", "a disable",
                                         "b destroy", "a destroy", "off destroy"));
}

TEST_F(SceneTest, OnlyOverriddenHooksAreListed) {
    // EarlyProbe overrides nothing itself, so this also shows that hooks overridden in a base
    // class count.
    const Probe& probe = Add<EarlyProbe>();
    EXPECT_TRUE(probe.HasHook(EHook::Frame));
    EXPECT_FALSE(probe.HasHook(EHook::PhysicsStep));
    EXPECT_FALSE(probe.GetTransform().HasHook(EHook::Frame));
}

TEST_F(SceneTest, AnEntityMayDestroyItselfInAnyHookOrInItsOwnEvent) {
    for (const char* hook : {"create", "enable", "first", "frame", "late", "disable", "destroy", "event"}) {
        Event<> event;
        const Ref<Entity> entity = Entity::Create("a");
        Probe& probe = entity->AddComponent<Probe>([&](Probe& added) { added.in[hook] = [=] { entity->Destroy(); }; });
        // The event runs the same action as the hook. For "disable" and "destroy" it is what
        // starts the destruction, and the hook then asks for it again; the count of 1 below shows
        // that this does no harm.
        event.Subscribe(&probe, probe.in[hook]);
        StepFrames();
        event();
        StepFrames(2);
        // By now the subscription has to be gone with its owner: the action would go through an
        // empty Ref, which throws.
        event();
        EXPECT_FALSE(entity) << hook;
        EXPECT_EQ(std::ranges::count(TakeHooks(), "a destroy"), 1) << hook;
    }
}

TEST_F(SceneTest, DestructionEndsBeforeEndOfFrameRoutinesAndTakesWhatLastHooksAdd) {
    const Ref<Probe> probe = AddProbe("a");
    probe->in["destroy"] = [=] { AddProbe("b").GetEntity().SetParent(probe->GetEntity()); };
    probe->GetEntity().Destroy();
    const Task<bool> wasGone = IsGoneAtEndOfFrame(probe);
    StepFrames();
    EXPECT_TRUE(wasGone.Result());
    EXPECT_EQ(TakeHooks().back(), "b destroy");
    EXPECT_THAT(Scenes::Entities(EInclude::Inactive), IsEmpty());
}

TEST_F(SceneTest, AThrowingHookIsLoggedWithItsPathAndTheOthersStillRun) {
    Entity::Create("Room").CreateChild("a").AddComponent<Probe>().in["frame"] = [] { Ref<Entity>()->Destroy(); };
    AddProbe("b");
    StepFrames();
    EXPECT_THAT(TakeHooks(), testing::IsSupersetOf({"b frame", "a late"}));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Room/a (Probe): Ref<Entity> is empty")));
}

TEST_F(SceneTest, AHookMaySwitchOthersOffAndOn) {
    Probe& a = AddProbe("a");
    Probe& b = AddProbe("b");
    Probe& c = AddProbe("c");
    StepFrames();
    // b is switched off at once and misses its frame. c.Destroy() removes only the component, at
    // the end of the frame, so c still gets frame and late, and its entity can be found
    // afterwards. d is created on the spot, but gets its first hook after the frame hooks and no
    // frame hook until the next frame.
    a.in["frame"] = [&] { b.SetEnabled(false), c.Destroy(), AddProbe("d"); };
    TakeHooks();
    StepFrames();
    EXPECT_THAT(TakeHooks(), ElementsAre("a frame", "b disable", "d create", "d enable", "c frame", "d first", "a late",
                                         "c late", "d late", "c disable", "c destroy"));
    EXPECT_FALSE(Scenes::FindByName("c")->GetComponent<Probe>());
}

TEST_F(SceneTest, AWhileEnabledSubscriptionEndsWithEachDisabling) {
    Event<> event;
    int calls = 0;
    // Every enabling subscribes again. If the disabling did not end the first subscription, the
    // two events would make 1 + 2 = 3 calls instead of 1.
    Probe& probe = Entity::Create("a").AddComponent<Probe>(
        [&](Probe& added) { added.in["enable"] = [&] { event.SubscribeWhileEnabled(&added, [&] { ++calls; }); }; });
    probe.SetEnabled(false);
    event();
    probe.SetEnabled(true);
    event();
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneTest, TransformsFollowTheirParentsInLeftHandedSpace) {
    // The child's offset (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about the up axis
    // to (2, 0, 0), and moved by the parent to (3, 0, 0).
    Entity& parent = Spawn("{at: [1, 0, 0], rotation: 90, scale: 2, children: [{name: Child, at: [0, 0, 1]}]}");
    Entity& child = *parent.Find("Child");
    EXPECT_THAT(child.GetTransform().Position(), IsNear({3, 0, 0}));

    const uint32_t version = child.GetTransform().Version();
    parent.GetTransform().SetPosition({1, 5, 0});
    EXPECT_NE(child.GetTransform().Version(), version);

    child.SetParent(nullptr);
    EXPECT_THAT(child.GetTransform().LocalPosition(), IsNear({3, 5, 0}));
    EXPECT_THAT(child.GetTransform().Forward(), IsNear(Axis::Right));
    EXPECT_THAT(child.GetTransform().LocalScale(), IsNear(Vec3(2)));
    child.SetParent(parent);
    EXPECT_THAT(child.GetTransform().LocalPosition(), IsNear({0, 0, 1}));
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST_F(SceneTest, ScenesLoadInALaterFrameAndOnlyPersistentEntitiesOutlastASingleLoad) {
    WriteContent("Scenes/One.scene.yaml", "entities: [{name: a, Probe: }, {name: Kept, tag: Cat}]");
    WriteContent("Scenes/Two.scene.yaml", "entities: [{name: b, Probe: }]");
    Scenes::OnLoaded.Subscribe(this, [](Scene& scene) { hooksRun->push_back(scene.Name()); });
    SceneLoader::LoadNow("One");
    Scenes::FindByTag("Cat")->MakePersistent();

    const Task<Ref<Scene>> added = SceneLoader::Load("Two", ELoadMode::Additive);
    const Task<Ref<Scene>> missing = SceneLoader::Load("Three");
    EXPECT_TRUE(added.IsPending());
    StepFrames();
    EXPECT_THROW(missing.Result(), DataError);
    // a and b: the additive load kept the first scene, and so did the single load that failed.
    EXPECT_EQ(Scenes::FindAll<Probe>().size(), 2u);

    SceneLoader::Unload(added.Result());
    SceneLoader::Load("Scenes/Two");
    TakeHooks();
    StepFrames();
    EXPECT_THAT(TakeHooks(), ElementsAre("b disable", "b destroy", "a disable", "a destroy", "b create", "b enable",
                                         "Two", "b first", "b frame", "b late"));
    EXPECT_TRUE(Scenes::FindByName("Kept"));
}

}
