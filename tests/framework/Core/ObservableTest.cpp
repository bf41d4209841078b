/*
 * Checks an observable value by the calls its listeners receive. Gauge records each value it is
 * shown, so the length and order of shown tell which notifications went out. Each test starts with
 * fresh coins at 5 and two empty gauges.
 */
#include "framework/Core/Observables/Observable.h"
#include "tests/Support/EngineTest.h"

namespace Velmor::Core {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Gauge : Component {
    void Show(int value) { shown.push_back(value); }

    std::vector<int> shown;
};
ENGINE_TYPE(Gauge, Component);

class ObservableTest : public EngineTest {
protected:
    Observable<int> coins{5};
    Gauge gauge;
    Gauge other;
};

TEST_F(ObservableTest, AMethodIsHeldOnceAndHearsOnlyOfChanges) {
    EXPECT_EQ(coins.SubscribeToValueChange(&gauge, &Gauge::Show), 5);
    coins.SubscribeToValueChange(&gauge, &Gauge::Show, false);
    coins.Set(5);
    coins.Set(6);
    // The true keeps this change silent, yet 7 is stored, so the following Set(6) counts as a
    // change and yields the second 6.
    coins.Set(7, true);
    coins.Set(6);
    coins.UnsubscribeFromValueChange(&gauge, &Gauge::Show);
    coins.Set(8);
    EXPECT_THAT(gauge.shown, ElementsAre(5, 6, 6));

    // NaN is unequal even to itself, so a plain comparison would report a change here.
    Observable<float> ratio(NAN);
    ratio.SubscribeToValueChange(this, [] { ADD_FAILURE(); }, false);
    ratio.Set(NAN);
}

TEST_F(ObservableTest, ChangesOfSubscriptionWaitForTheOutermostNotification) {
    const auto meddle = [this](int value) {
        if (value != 1) return;
        coins.UnsubscribeFromValueChange(&gauge);
        coins.SubscribeToValueChange(&other, &Gauge::Show, false);
        coins.Set(2);
    };
    coins.SubscribeToValueChange(this, meddle);
    coins.SubscribeToValueChange(&gauge, &Gauge::Show, false);

    // meddle runs first and sets 2 within the notification of 1. The inner round shows gauge 2,
    // then the outer round reaches gauge with the current value, again 2. Only then does other
    // replace gauge, so it hears just 3.
    coins.Set(1);
    coins.Set(3);

    EXPECT_THAT(gauge.shown, ElementsAre(2, 2));
    EXPECT_THAT(other.shown, ElementsAre(3));
}

TEST_F(ObservableTest, AThrowEndsTheNotificationButNotTheObservable) {
    const auto fail = [this] {
        coins.UnsubscribeFromValueChange(this);
        throw std::runtime_error("broke");
    };
    coins.SubscribeToValueChange(this, fail, false);
    coins.SubscribeToValueChange(&gauge, &Gauge::Show, false);

    // The value is stored before listeners run. The unsubscription made ahead of the throw still
    // takes effect, so Set(2) gets through to gauge.
    EXPECT_THROW(coins.Set(1), std::runtime_error);
    EXPECT_EQ(coins.Value(), 1);
    coins.Set(2);
    EXPECT_THAT(gauge.shown, ElementsAre(2));
}

TEST_F(ObservableTest, NothingIsCalledOnceTheListenerOrTheObservableIsGone) {
    auto& widget = Add<Gauge>();
    coins.SubscribeWhileEnabled(&widget, &Gauge::Show);
    widget.SetEnabled(false);
    coins.Set(6);
    EXPECT_THAT(widget.shown, ElementsAre(5));

    auto fleeting = std::make_unique<Observable<int>>();
    fleeting->SubscribeToValueChange(this, [&] { fleeting.reset(); }, false);
    fleeting->SubscribeToValueChange(&gauge, &Gauge::Show, false);
    fleeting->Set(1);
    EXPECT_THAT(gauge.shown, IsEmpty());
}

TEST_F(ObservableTest, AFollowerTakesEachValueUntilItIsReleased) {
    Observable<int> follower;
    follower.SubscribeToValueChange(&gauge, &Gauge::Show, false);

    // The follower takes over the current 5 at once, hence the first entry.
    const auto release = ObservableUtility::SubscribeToOtherObservable(follower, coins);
    coins.Set(6);
    release();
    coins.Set(7);

    EXPECT_THAT(gauge.shown, ElementsAre(5, 6));
}

}

}
