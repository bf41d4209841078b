/*
 * Pins down the conventions of the math code with small worked cases: the order and handedness of
 * rotations, the range of angles, rounding, damping, boxes, colours and random numbers. Vectors
 * are compared through IsCloseTo, as float rotations do not come out exact. Rotations whose angles
 * are not unique are compared as rotations instead.
 */
#include "engine/Core/Math/Math.h"

#include "engine/Core/Math/Bounds.h"
#include "engine/Core/Math/Color.h"
#include "engine/Core/Math/Random.h"

#include <gmock/gmock.h>

namespace Engine {

namespace {

MATCHER_P(IsCloseTo, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

}

TEST(Math, TurnsLeftHandedAboutZThenXThenY) {
    EXPECT_THAT(Math::FromEuler({0, 90, 0}) * Axis::Forward, IsCloseTo(Axis::Right));
    EXPECT_THAT(Math::FromEuler({90, 0, 0}) * Axis::Forward, IsCloseTo(-Axis::Up));
    // The order shows here: Z takes right to up, X takes up to forward, and Y takes forward back
    // to right.
    EXPECT_THAT(Math::FromEuler({90, 90, 90}) * Axis::Right, IsCloseTo(Axis::Right));
}

TEST(Math, EulerAnglesComeBackAlsoWhenLookingStraightDown) {
    // Angles come back from 0 up, so -20 is read as 340.
    EXPECT_THAT(Math::ToEuler(Math::FromEuler({-20, 200, 35})), IsCloseTo(Vec3(340, 200, 35)));
    EXPECT_THAT(Math::ToEuler(Math::FromEuler({60, 0, 180})), IsCloseTo(Vec3(60, 0, 180)));
    // At a pitch of 90 or -90, yaw and roll turn about the same axis, so many triples describe one
    // rotation; hence the rotations are compared, not the angles.
    for (const Vec3& angles : {Vec3(90, 30, 50), Vec3(-90, 30, 50), Vec3(120, 10, 0)}) {
        const Quat rotation = Math::FromEuler(angles);
        EXPECT_LT(Math::Angle(Math::FromEuler(Math::ToEuler(rotation)), rotation), 0.01f);
    }
}

TEST(Math, LooksAndTurnsInEveryDirection) {
    for (const Vec3& direction : {Vec3(1, 2, -3), Axis::Up, -Axis::Up, Axis::Forward, -Axis::Forward}) {
        const Vec3 expected = glm::normalize(direction);
        EXPECT_THAT(Math::LookRotation(direction) * Axis::Forward, IsCloseTo(expected));
        EXPECT_THAT(Math::FromToRotation(Axis::Forward, direction) * Axis::Forward, IsCloseTo(expected));
    }
    EXPECT_THAT(Math::LookRotation(-Axis::Forward) * Axis::Up, IsCloseTo(Axis::Up));
    // A zero direction has no length to normalise and must give the unturned rotation, not NaN.
    EXPECT_THAT(Math::LookRotation({}) * Axis::Forward, IsCloseTo(Axis::Forward));
}

TEST(Math, AnglesTakeTheShortWayRound) {
    EXPECT_EQ(Math::DeltaAngle(350, 10), 20);
    // From 10 to 300 the short way is -70, so a step of 30 ends at -20, which reads as 340.
    const Quat turned = Math::RotateTowards(Math::FromEuler({0, 10, 0}), Math::FromEuler({0, 300, 0}), 30);
    EXPECT_NEAR(Math::ToEuler(turned).y, 340, 1e-2);
}

TEST(Math, RoundsHalvesToEvenAndNeverOverflows) {
    EXPECT_EQ(Math::RoundToInt(2.5), 2);
    EXPECT_EQ(Math::RoundToInt(-3.5), -4);
    // Casting a double outside the range of int is undefined in C++, so such values are clamped
    // first and NaN becomes 0.
    EXPECT_EQ(Math::FloorToInt(1e30), INT32_MAX);
    EXPECT_EQ(Math::CeilToInt(NAN), 0);
}

TEST(Math, SmoothDampDoesNotDependOnTheFrameRate) {
    // The same half second is cut into any number of steps, with the velocity carried from one to
    // the next. A critically damped spring gives 10 * (1 - 3 / e^2), about 5.94, for both.
    const auto afterHalfASecond = [](int frames) {
        float position = 0, velocity = 0;
        for (int i = 0; i < frames; ++i) position = Math::SmoothDamp(position, 10, velocity, 0.5f, 0.5f / frames);
        return position;
    };
    EXPECT_NEAR(afterHalfASecond(1), 5.94f, 0.01f);
    EXPECT_NEAR(afterHalfASecond(120), 5.94f, 0.01f);
}

TEST(Bounds, HoldsATurnedBox) {
    // The turn takes z to x and x to -z: the depth of 4 becomes the width, and the width of 1
    // reaches down to z = -1.
    const Bounds turned = Bounds{{0, 0, 0}, {1, 2, 4}}.Transformed(glm::mat4_cast(Math::FromEuler({0, 90, 0})));
    EXPECT_THAT(turned.min, IsCloseTo(Vec3(0, 0, -1)));
    EXPECT_THAT(turned.max, IsCloseTo(Vec3(4, 2, 0)));
}

TEST(Color, ReadsHexAndNames) {
    EXPECT_EQ(Color::Parse("#f80")->ToHex(), "#FF8800FF");
    EXPECT_EQ(Color::Parse("#2D254780")->ToHex(), "#2D254780");
    EXPECT_EQ(Color::Parse("Red")->ToHex(), "#FF0000FF");
    // "#-10000" has the right length, so a parser that accepts a sign would let it through.
    for (const char* text : {"", "#", "#12345", "#GG0000", "#-10000", "FF0000"})
        EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Random, GivesThePublishedNumbersOfItsAlgorithm) {
    Random random(1234567);
    EXPECT_EQ(random.NextBits(), 6457827717110365317u);
    EXPECT_EQ(random.NextBits(), 3203168211198807973u);
}

TEST(Random, ReachesEveryOutcomeAndNoOther) {
    Random random;
    std::set<int> numbers;
    std::set<std::string> orders;
    // With fair draws, the chance that 200 rounds miss one of the six orders is about 1 in 10^15.
    for (int i = 0; i < 200; ++i) {
        numbers.insert(random.Range(-1, 2));
        std::string letters = "abc";
        random.Shuffle(letters);
        orders.insert(letters);
    }
    EXPECT_THAT(numbers, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(orders.size(), 6u);
    // The upper bound is exclusive, yet an empty range gives its bound, while Index(0) has nothing
    // to return and throws.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_THROW(random.Index(0), std::out_of_range);
}

}
