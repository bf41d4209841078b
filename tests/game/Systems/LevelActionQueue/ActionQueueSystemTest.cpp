#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Core {

using namespace Engine;
using enum EQueueType;

namespace {

/// Writes its letter when it starts.
struct LetterAction final : Object, IActionQueueable {
    LetterAction(std::string& journal, char name, EQueueType type = LevelStart)
        : order(journal), letter(name), queue(type) {}

    EQueueType ActionQueueType() const override { return queue; }
    void StartAction() override {
        order += letter;
        if (isInstant) OnActionFinished();
    }

    std::string& order;
    char letter;
    EQueueType queue;
    bool isInstant = false;
};

class ActionQueueSystemTest : public EngineTest {
protected:
    ActionQueueSystemTest() {
        queues.SubscribeToQueueFinished(LevelStart, this, [this] { order += '.'; });
    }

    ActionQueueSystem queues;
    std::string order;
    LetterAction a{order, 'a'};
    LetterAction b{order, 'b'};
    LetterAction c{order, 'c'};
};

TEST_F(ActionQueueSystemTest, EachActionWaitsForTheOneBefore) {
    b.isInstant = true;
    queues.AddAction(b);
    queues.AddAction(b);
    queues.AddAction(c, 10);
    queues.AddAction(a, -3);
    queues.NextAction(LevelStart);
    queues.NextAction(LevelStart);
    EXPECT_EQ(order, "a");

    a.OnActionFinished();
    a.OnActionFinished();
    EXPECT_EQ(order, "abc");
    c.OnActionFinished();
    EXPECT_EQ(order, "abc.");
}

TEST_F(ActionQueueSystemTest, NothingGetsAheadOfARunningAction) {
    queues.AddAction(a);
    queues.AddAction(c);
    queues.NextAction(LevelStart);
    queues.AddAction(b, 0);
    a.OnActionFinished();
    b.OnActionFinished();
    EXPECT_EQ(order, "abc");
}

TEST_F(ActionQueueSystemTest, ALateActionWaitsForTheRunningOneOrOpensAtOnceOnceTheQueueHasPlayedOut) {
    queues.AddAction(a);
    queues.NextAction(LevelStart);
    queues.JoinAction(b);
    EXPECT_EQ(order, "a") << "never beside a running action";
    a.OnActionFinished();
    EXPECT_EQ(order, "ab");
    b.OnActionFinished();
    EXPECT_EQ(order, "ab.");

    queues.JoinAction(c);
    EXPECT_EQ(order, "ab.c");
    c.OnActionFinished();
    EXPECT_EQ(order, "ab.c.");
}

TEST_F(ActionQueueSystemTest, AnActionThatWasEmptiedOutOrDestroyedHoldsNothingUp) {
    queues.AddAction(a);
    queues.NextAction(LevelStart);
    queues.EmptyQueue(LevelStart);
    EXPECT_FALSE(a.IsActionRunning());
    {
        LetterAction gone(order, 'x');
        queues.AddAction(gone);
        queues.AddAction(b);
        queues.NextAction(LevelStart);
        a.OnActionFinished();
        EXPECT_EQ(order, "ax");
    }
    queues.NextAction(LevelStart);
    EXPECT_EQ(order, "axb");
}

TEST_F(ActionQueueSystemTest, TheEndOfALevelEmptiesBothQueuesBeforeItsListenersRun) {
    LetterAction late(order, 'x', LevelEndSuccess);
    queues.AddAction(a);
    queues.SubscribeToQueueFinished(LevelEndSuccess, this, [&] {
        queues.AddAction(b);
        queues.AddAction(late);
    });
    queues.NextAction(LevelEndSuccess);
    queues.NextAction(LevelStart);
    queues.NextAction(LevelEndSuccess);
    EXPECT_EQ(order, "b");
}

}

}
