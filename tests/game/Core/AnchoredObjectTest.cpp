/*
 * Records each change that the active value of an AnchoredObject reports while overrides come and
 * go.
 */
#include "game/Core/Values/AnchoredObject.h"

#include "tests/Support/EngineTest.h"

namespace Ostrand::Core {

using AnchoredObjectTest = Engine::EngineTest;

TEST_F(AnchoredObjectTest, TheNewestOverrideHoldsAndOnlyChangesAreTold) {
    AnchoredObject<int> value(0);
    const Engine::Object first, second, stranger;
    std::vector<int> told;
    value.ActiveValue().SubscribeToValueChange(this, [&](int now) { told.push_back(now); }, false);

    value.Override(1, first);
    value.Override(2, second);
    // A second override by first replaces its 1 and becomes the newest, so clearing it falls back
    // to 2.
    value.Override(3, first);
    value.ClearOverride(stranger);
    value.ClearOverride(first);
    value.ClearOverride(second);

    EXPECT_THAT(told, testing::ElementsAre(1, 2, 3, 2, 0));
}

}
