/*
 * Checks the easing functions for continuity and for sample values, and a curve read from JSON for
 * interpolation, clamping and round trips.
 */
#include "engine/Animation/Curve.h"

#include "engine/Core/Types/Serializer.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(Ease, EveryEaseLeavesItsStartAndReachesItsEndWithoutAJump) {
    for (EEase ease : EnumValues<EEase>()) {
        // Step jumps, so the limit of 0.01 between neighbours 1/2000 apart can't hold for it.
        if (ease == EEase::Step) continue;
        for (int i = 0; i < 2000; ++i)
            ASSERT_NEAR(Eased(ease, i / 2000.0f), Eased(ease, (i + 1) / 2000.0f), 0.01) << EnumName(ease) << " " << i;
    }
}

TEST(Ease, NamesStandForTheirShapes) {
    // InQuad gives 0.25 * 0.25 = 0.0625 and OutQuad 1 - 0.75 * 0.75 = 0.4375. InBack is negative
    // because it first backs away from its target.
    const std::pair<EEase, float> atAQuarter[] = {
        {EEase::InQuad, 0.0625f},  {EEase::OutQuad, 0.4375f},    {EEase::InOutQuad, 0.125f},
        {EEase::OutSine, 0.3827f}, {EEase::InOutCubic, 0.0625f}, {EEase::InExpo, 0.0055f},
        {EEase::InBack, -0.0641f}, {EEase::OutBounce, 0.4727f},  {EEase::OutElastic, 0.9116f}};
    for (const auto& [ease, expected] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.25f), expected, 1e-4) << EnumName(ease);
}

TEST(Curve, PassesSmoothlyThroughItsKeysAndNeverBeyondThem) {
    const auto curve = FromJson<Curve>(R"({"1": 1, "0": 0, "0.1": 0.95, "0.6": 1.2})");

    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.6f), 1.2f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
    for (int i = 0; i <= 100; ++i) EXPECT_LE(curve.Evaluate(i / 100.0f), 1.2f);
    // Equal rises on both sides of the key at 0.1 mean that the slope doesn't break there; the
    // next check shows that it isn't flat either.
    EXPECT_NEAR(0.95f - curve.Evaluate(0.0999f), curve.Evaluate(0.1001f) - 0.95f, 1e-5);
    EXPECT_GT(curve.Evaluate(0.101f), 0.9505f);
    EXPECT_EQ(FromJson<Curve>(ToJson(curve)).Evaluate(0.3f), curve.Evaluate(0.3f));
    EXPECT_FLOAT_EQ(FromJson<Curve>(R"("InQuad")").Evaluate(0.5f), 0.25f);
}

}
