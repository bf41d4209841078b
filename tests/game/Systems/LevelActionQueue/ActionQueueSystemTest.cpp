/*
 * Follows the order in which ActionQueueSystem starts its actions. Each action writes a letter
 * into one shared string when it starts, and the fixture adds a dot when the LevelStart queue has
 * finished, so "ab." reads as a, then b, then the end. NextAction sets a queue going, and from
 * there each OnActionFinished hands over to the next action.
 */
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
    EActionKind ActionKind() const override { return kind; }
    void StartAction() override {
        // The letter goes in before the finish, because finishing can start the next action inside
        // this same call, and its letter would otherwise come first.
        order += letter;
        if (isInstant) OnActionFinished();
    }

    std::string& order;
    char letter;
    EQueueType queue;
    EActionKind kind = EActionKind::Sequence;
    bool isInstant = false;
};

class ActionQueueSystemTest : public EngineTest {
protected:
    ActionQueueSystemTest() {
        queues.SubscribeToQueueFinished(LevelStart, this, [this] { order += '.'; });
    }

    // Members are destroyed in reverse order, so the actions go first, while the queues and the
    // string they refer to still exist.
    ActionQueueSystem queues;
    std::string order;
    LetterAction a{order, 'a'};
    LetterAction b{order, 'b'};
    LetterAction c{order, 'c'};
};

TEST_F(ActionQueueSystemTest, EachActionWaitsForTheOneBefore) {
    b.isInstant = true;
    // b is added twice but plays once. Position 10 is past the end and puts c last, and -3 is
    // before the beginning and puts a first.
    queues.AddAction(b);
    queues.AddAction(b);
    queues.AddAction(c, 10);
    queues.AddAction(a, -3);
    queues.NextAction(LevelStart);
    // Asking again while a runs must not start b beside it.
    queues.NextAction(LevelStart);
    EXPECT_EQ(order, "a");

    a.OnActionFinished();
    // b finishes at once, so c is running by now; a second finish from a must not count as c's.
    a.OnActionFinished();
    EXPECT_EQ(order, "abc");
    c.OnActionFinished();
    EXPECT_EQ(order, "abc.");
}

TEST_F(ActionQueueSystemTest, NothingGetsAheadOfARunningAction) {
    queues.AddAction(a);
    queues.AddAction(c);
    queues.NextAction(LevelStart);
    // Position 0 means the first of those still waiting: ahead of c, but behind the running a.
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

    // Joining a queue that has played out starts the action without NextAction, and the queue
    // finishes a second time.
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
        // Destroyed at the end of this block while it is running and b waits behind it.
        LetterAction gone(order, 'x');
        queues.AddAction(gone);
        queues.AddAction(b);
        queues.NextAction(LevelStart);
        // a was emptied out of the queue, so its finish must not move the queue on; otherwise b
        // would start beside the running action.
        a.OnActionFinished();
        EXPECT_EQ(order, "ax");
    }
    queues.NextAction(LevelStart);
    EXPECT_EQ(order, "axb");
}

// As a level's start would queue them: sales first, then the camera's tour, then a gift; the first-time offer puts
// itself at the front. The gift shows first and the tour last; of the sales, only as many as are allowed open, and one
// that shows nothing leaves its place to the next.
TEST_F(ActionQueueSystemTest, RewardsComeFirstAndSalesLastAndNoMoreOfThemThanAllowed) {
    LetterAction sale{order, 's'};
    LetterAction pass{order, 'p'};
    LetterAction firstOffer{order, 'f'};
    LetterAction tour{order, 't'};
    LetterAction gift{order, 'g'};
    for (LetterAction* each : {&sale, &pass, &firstOffer}) each->kind = EActionKind::Sale;
    gift.kind = EActionKind::Reward;
    const auto finish = [](LetterAction& action) { action.OnActionFinished(); };

    // With a limit of 2, the first-time offer and the first sale open and the pass is left out: g,
    // f, s, t. With 3, the pass comes in before the tour.
    for (const auto& [shown, sales] : {std::pair{"gft.", 1}, {"gfst.", 2}, {"gfspt.", 3}}) {
        SCOPED_TRACE(sales);
        order.clear();
        queues.AddAction(sale);
        queues.AddAction(pass);
        queues.AddAction(tour);
        queues.AddAction(gift);
        queues.AddAction(firstOffer, 0);
        queues.LimitSales(LevelStart, sales);
        queues.NextAction(LevelStart);
        // Listed in the order they should play, so one pass is enough: each finish starts an
        // action further along, and a sale beyond the limit is skipped because it never runs.
        for (LetterAction* each : {&gift, &firstOffer, &sale, &pass, &tour})
            if (each->IsActionRunning()) finish(*each);
        EXPECT_EQ(order, shown);
    }

    order.clear();
    // An offer that finishes inside its own start stands for one that shows nothing. It does not
    // use up the limit of 1, so the sale still opens.
    firstOffer.isInstant = true;
    queues.AddAction(sale);
    queues.AddAction(firstOffer, 0);
    queues.LimitSales(LevelStart, 1);
    queues.NextAction(LevelStart);
    finish(sale);
    EXPECT_EQ(order, "fs.");
}

// A sale that opens over the level as it loads, beside the queue, is one of that start's: the limit set after it
// leaves the queue one sale fewer, and the next start counts afresh.
TEST_F(ActionQueueSystemTest, ASaleThatOpensBesideTheQueueCountsAmongItsStartsSales) {
    LetterAction sale{order, 's'};
    LetterAction tour{order, 't'};
    sale.kind = EActionKind::Sale;
    // The string is not cleared between rounds: the first gives "t.", and the second, with nothing
    // opened beside the queue, adds "st.".
    for (const auto& [openedBeside, shown] : {std::pair{1, "t."}, {0, "t.st."}}) {
        SCOPED_TRACE(openedBeside);
        queues.SpendSales(LevelStart, openedBeside);
        queues.AddAction(sale);
        queues.AddAction(tour);
        queues.LimitSales(LevelStart, 1);
        queues.NextAction(LevelStart);
        if (sale.IsActionRunning()) sale.OnActionFinished();
        tour.OnActionFinished();
        EXPECT_EQ(order, shown);
    }
}

TEST_F(ActionQueueSystemTest, TheEndOfALevelEmptiesBothQueuesBeforeItsListenersRun) {
    LetterAction late(order, 'x', LevelEndSuccess);
    queues.AddAction(a);
    queues.SubscribeToQueueFinished(LevelEndSuccess, this, [&] {
        queues.AddAction(b);
        queues.AddAction(late);
    });
    // The queues are emptied first, so a is gone, while the b that the listener adds stays and
    // starts next. The x of `late` is never written, although it was put in the level-end queue.
    queues.NextAction(LevelEndSuccess);
    queues.NextAction(LevelStart);
    queues.NextAction(LevelEndSuccess);
    EXPECT_EQ(order, "b");
}

}

}
