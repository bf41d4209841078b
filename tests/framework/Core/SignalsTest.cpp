/*
 * Checks how signals travel from a bus to the receivers that component types declare in Describe.
 * Doorman and Butler count their calls, while Watchdog listens through an interface and logs
 * instead. Subscriptions are made by hand through SignalBus, or by SignalModule for entities that
 * carry a SignalListenerMarker. Dispatch calls the receivers directly, so counts can be read right
 * after it.
 */
#include "engine/Content/SceneLoader.h"
#include "framework/Core/Signals/API/ISignalListener.h"
#include "framework/Core/Signals/Core/SignalModule.h"
#include "tests/Support/EngineTest.h"

namespace Velmor::Core {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

namespace {

struct Knock : ISignal {
    int times = 1;
};

struct Ring : ISignal {};

struct Doorman : Component {
    static void Describe(TypeBuilder<Doorman>& type) { type.Attribute(SignalReceiver(&Doorman::OnKnock)); }

    void OnKnock(const Knock& knock) {
        knocks += knock.times;
        // The action is taken out before it runs, so it happens once even if a later signal
        // arrives or the action throws.
        if (const auto action = std::exchange(atNextKnock, {})) action();
    }

    int knocks = 0;
    std::function<void()> atNextKnock;
};
ENGINE_TYPE(Doorman, Component);

struct Butler : Doorman {
    // Butler adds its own receiver to the inherited one: subscribing it covers both OnKnock and
    // OnRing.
    static void Describe(TypeBuilder<Butler>& type) { type.Attribute(SignalReceiver<Ring>(&Butler::OnRing)); }

    void OnRing() { ++rings; }

    int rings = 0;
};
ENGINE_TYPE(Butler, Doorman);

struct Watchdog : Component, ISignalListener<Ring> {
    void OnEventReceived(const Ring&) override { Log::Info("woof"); }
};
ENGINE_TYPE(Watchdog, Component, ISignalListener<Ring>);

class SignalsTest : public EngineTest {
protected:
    static Doorman& AddListening() {
        auto& doorman = Add<Doorman>();
        SignalBus<Knock>::Subscribe(&doorman);
        return doorman;
    }
};

TEST_F(SignalsTest, EachBusTypeSubscribesAllReceiversOnceAndUndoesOnlyItsOwn) {
    auto& butler = Add<Butler>();
    const auto callsPerSignal = [&] {
        SignalBus<Knock>::Dispatch();
        SignalBus<Ring>::Dispatch();
        return std::pair(std::exchange(butler.knocks, 0), std::exchange(butler.rings, 0));
    };

    SignalBus<Knock>::Subscribe(&butler);
    SignalBus<Knock>::Subscribe(&butler);
    SignalBus<Knock>::Subscribe(nullptr);
    // The Knock bus made the subscription, so the Ring bus has nothing to undo here. Once Ring
    // subscribes too, each receiver is held twice, which gives the pair (2, 2), and each bus then
    // takes back its own share.
    SignalBus<Ring>::Unsubscribe(&butler);
    EXPECT_THAT(callsPerSignal(), Pair(1, 1));
    SignalBus<Ring>::Subscribe(&butler);
    EXPECT_THAT(callsPerSignal(), Pair(2, 2));
    SignalBus<Knock>::Unsubscribe(&butler);
    EXPECT_THAT(callsPerSignal(), Pair(1, 1));
    SignalBus<Ring>::Unsubscribe(&butler);
    EXPECT_THAT(callsPerSignal(), Pair(0, 0));
}

TEST_F(SignalsTest, ADispatchGoesOverASnapshotButNeverReachesTheDestroyed) {
    Doorman& first = AddListening();
    Doorman& leaving = AddListening();
    auto& joining = Add<Doorman>();
    auto doomed = std::make_unique<Doorman>();
    SignalBus<Knock>::Subscribe(doomed.get());
    doomed->atNextKnock = [] { ADD_FAILURE(); };
    // These changes happen during the first dispatch. leaving is still in its snapshot and gets
    // the 1, joining has to wait for the 10, and doomed is skipped because it no longer exists.
    first.atNextKnock = [&] {
        SignalBus<Knock>::Unsubscribe(&leaving);
        SignalBus<Knock>::Subscribe(&joining);
        doomed.reset();
    };

    SignalBus<Knock>::Dispatch({.times = 1});
    SignalBus<Knock>::Dispatch({.times = 10});

    EXPECT_EQ(first.knocks, 11);
    EXPECT_EQ(leaving.knocks, 1);
    EXPECT_EQ(joining.knocks, 10);
}

TEST_F(SignalsTest, AThrowEndsOneDispatchAndAnotherThreadIsIgnored) {
    AddListening().atNextKnock = [] { throw std::runtime_error("asleep"); };
    const Doorman& second = AddListening();

    EXPECT_THROW(SignalBus<Knock>::Dispatch(), std::runtime_error);
    // The throwing action was used up by the dispatch before, so if this call were delivered,
    // second would already stand at 1.
    std::thread([] { SignalBus<Knock>::Dispatch(); }).join();
    EXPECT_EQ(second.knocks, 0);

    SignalBus<Knock>::Dispatch();
    EXPECT_EQ(second.knocks, 1);
}

TEST_F(SignalsTest, MarkedEntitiesAreSubscribedOnceWhetherActiveOrNotUntilTheirSceneGoes) {
    WriteContent("Yard.scene.yaml", "entities: []");
    WriteContent("House.scene.yaml", R"(
        entities:
          - {name: Asleep, active: false, SignalListenerMarker: {}, Doorman: {}, Watchdog: {}}
          - {name: Awake, SignalListenerMarker: {}, Butler: {}, children: [{name: Unmarked, Doorman: {}}]})");
    SignalModule module;
    module.Activate();
    Scene& house = SceneLoader::LoadNow("House");
    // Loading another scene must not subscribe the entities of House again, or the counts would be
    // 2.
    SceneLoader::LoadNow("Yard", ELoadMode::Additive);

    SignalBus<Knock>::Dispatch();
    SignalBus<Ring>::Dispatch();
    std::vector<int> knocks;
    for (const Ref<Doorman>& doorman : Scenes::FindAll<Doorman>(EInclude::Inactive)) {
        knocks.push_back(doorman->knocks);
        doorman->atNextKnock = [] { ADD_FAILURE(); };
    }
    // The inactive Asleep and the active Awake each heard one knock. Unmarked heard none, as the
    // marker on its parent does not cover children.
    EXPECT_THAT(knocks, ElementsAre(1, 1, 0));

    Scenes::Close(house);
    SignalBus<Knock>::Dispatch();
    SignalBus<Ring>::Dispatch();
    EXPECT_THAT(Logged(), Contains("woof").Times(1));
}

}

}
