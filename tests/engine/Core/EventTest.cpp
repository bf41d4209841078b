/*
 * Tests references that empty themselves and events with their listeners. Listener records in
 * order what it is told, so a test can read from one list who was called, how often and when. Most
 * cases change something in the middle of a call: a listener leaves, joins, dies, throws or
 * destroys the event itself.
 */
#include "tests/Support/EngineTest.h"

namespace Engine {

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual int Greet() = 0;
};

// Object is the second base, so a pointer to the IGreeter part is not a pointer to the Object
// part. A Ref made from the interface must still notice when the object dies.
struct Listener : IGreeter, Object {
    int Greet() override { return 7; }
    void Hear(int value) { heard.push_back(value); }
    // Takes no value although the event passes one; the 0 marks its calls in the record.
    void Nod() { heard.push_back(0); }

    std::vector<int> heard;
};

using EventTest = EngineTest;

}

TEST_F(EventTest, ARefEmptiesWithItsTargetAndStaysEmptyWhenItsSlotIsReused) {
    auto listener = std::make_unique<Listener>();
    const Ref<IGreeter> greeter = static_cast<IGreeter*>(listener.get());
    EXPECT_EQ(greeter->Greet(), 7);
    EXPECT_EQ(greeter.As<Listener>(), listener.get());

    listener.reset();
    // The new object may get the place of the old one, and the reference must not mistake it for
    // its former target.
    listener = std::make_unique<Listener>();
    EXPECT_FALSE(greeter);
    EXPECT_EQ(greeter, nullptr);
    EXPECT_THROW(greeter->Greet(), EmptyRefError);
}

TEST_F(EventTest, SubscribingTwiceCallsTwiceAndUnsubscribingUndoesOne) {
    Event<int> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::Nod);
    event.Subscribe(&listener, &Listener::Hear);
    event(1);
    event.Unsubscribe(&listener, &Listener::Hear);
    event(2);
    event.Unsubscribe(&listener);
    event(3);
    // The first call gives 1, 0, 1. Unsubscribe then takes away the later of the two Hear, so the
    // second call gives 2, 0, and the third reaches nobody.
    EXPECT_THAT(listener.heard, ElementsAre(1, 0, 1, 2, 0));
}

TEST_F(EventTest, ChangesDuringACallCountFromTheNextButTheDestroyedAreNeverCalled) {
    Event<int> event;
    Listener removed;
    Listener added;
    auto destroyed = std::make_unique<Listener>();
    // Subscribed first, so these changes happen before the others have had their turn. `removed`
    // still hears the 1 and `added` hears only the 2, but `destroyed` must be skipped at once, as
    // there is nothing left to call.
    event.Subscribe(this, [&] {
        event.Unsubscribe(&removed, &Listener::Hear);
        event.Subscribe(&added, &Listener::Hear);
        event.Unsubscribe(this);
        destroyed.reset();
    });
    event.Subscribe(&removed, &Listener::Hear);
    event.Subscribe(destroyed.get(), [] { FAIL(); });
    event(1);
    event(2);
    EXPECT_THAT(removed.heard, ElementsAre(1));
    EXPECT_THAT(added.heard, ElementsAre(2));
}

TEST_F(EventTest, AListenerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<int>>();
    Listener listener;
    // The listeners behind this one must still hear the value, so the running call can't depend on
    // the event being alive.
    event->Subscribe(this, [&] { event.reset(); });
    event->Subscribe(&listener, &Listener::Hear);
    (*event)(4);
    EXPECT_THAT(listener.heard, ElementsAre(4));
}

TEST_F(EventTest, AThrowReachesTheCallerUnlessTheEventOnlyNotifies) {
    Event<int> event;
    Listener thrower;
    Listener later;
    event.Subscribe(&thrower, [] { throw std::runtime_error("no"); });
    event.Subscribe(&later, &Listener::Hear);
    // The throw ends the call, so `later` never hears the 1. Notify instead logs it under the
    // listener's type and goes on to the next.
    EXPECT_THROW(event(1), std::runtime_error);
    event.Notify(2);
    EXPECT_THAT(later.heard, ElementsAre(2));
    EXPECT_THAT(TakeErrors(), ElementsAre("Listener: no"));
}

TEST_F(EventTest, ShutdownClearsGlobalState) {
    // Static, so the objects themselves outlast the Reboot and only their contents start afresh.
    static Global<int> count;
    static GlobalEvent<int> hub;
    Listener listener;
    for (int boot = 0; boot < 2; ++boot) {
        EXPECT_EQ((*count)++, 0);
        // Called before this round subscribes: in the second round the listener would hear 1 if
        // its subscription had survived.
        hub(boot);
        hub.Subscribe(&listener, &Listener::Hear);
        Reboot();
    }
    EXPECT_THAT(listener.heard, IsEmpty());
}

}
