/*
 * Implements the maths for numbers, vectors and rotations, mostly as thin overloads over a few
 * shared templates. Degenerate input gets a defined result instead of a division by zero:
 * directions that are too short become zero vectors, and rotations built from them fall back to
 * none. Angles pass through in degrees and become radians only around the trigonometric calls.
 */
#include "engine/Core/Math/Math.h"

#include <cmath>
#include <limits>

namespace Engine::Math {

namespace {

constexpr float ShortestDirection = 1e-5f;
constexpr Quat NoRotation{1, 0, 0, 0};

// Converting NaN or a value out of range to int is undefined, so both are dealt with first: 3e9
// gives 2147483647.
int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class Vector> Vector StepTowards(Vector current, Vector target, float maxStep) {
    const float distance = glm::length(target - current);
    // Within reach, the target itself is returned, so that repeated steps arrive exactly: by 3
    // towards 10, 8 becomes 10. The test for 0 prevents a division by zero when `maxStep` is
    // negative.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

/// The exact motion of a critically damped spring, so that the frame rate does not matter.
template <class Vector>
Vector Damp(Vector current, Vector target, Vector& velocity, float smoothSeconds, float deltaSeconds) {
    // The lower bound keeps a smoothing time of zero from dividing by zero.
    const float frequency = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-frequency * deltaSeconds);
    const Vector offset = current - target;
    // From 0 to 10 at rest, with 1 smooth second and a delta of 0.5, the frequency is 2, the
    // offset -10 and the drift -10. The next offset is -20 * 0.368 = -7.36, which gives 2.64.
    const Vector drift = (velocity + frequency * offset) * deltaSeconds;
    const Vector nextOffset = (offset + drift) * decay;
    // The offset points the other way once the target has been passed. The motion then ends on the
    // target with no velocity left to carry it further.
    const bool hasOvershot = glm::dot(offset, nextOffset) < 0;

    velocity = hasOvershot ? Vector(0) : (velocity - frequency * drift) * decay;
    return hasOvershot ? target : target + nextOffset;
}

template <class Vector> Vector DirectionOf(Vector vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vector(0);
}

}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger value, so near zero it vanishes: 0 and 1e-9 are not
    // approximately equal.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

float Lerp(float from, float to, float t) {
    return std::lerp(from, to, Clamp01(t));
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)};
}

float InverseLerp(float from, float to, float value) {
    // Also works downwards: from 10 to 0, the value 7.5 gives 0.25.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    return Lerp(from, to, glm::smoothstep(0.0f, 1.0f, t));
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    const float remainder = std::fmod(value, length);
    // `fmod` keeps the sign of the value: -30 in a length of 360 leaves -30, which becomes 330.
    const float wrapped = remainder < 0 ? remainder + length : remainder;
    // A tiny negative remainder plus `length` can round to `length` itself, which lies outside the
    // range.
    return wrapped < length ? wrapped : 0;
}

float MoveTowards(float current, float target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
    return Damp(current, target, velocity, smoothSeconds, deltaSeconds);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
    return Damp(current, target, velocity, smoothSeconds, deltaSeconds);
}

Vec2 Normalized(Vec2 vector) {
    return DirectionOf(vector);
}

Vec3 Normalized(Vec3 vector) {
    return DirectionOf(vector);
}

float SquaredLength(Vec2 vector) {
    return glm::dot(vector, vector);
}

float SquaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}

Vec2 ClampLength(Vec2 vector, float maxLength) {
    // A step from zero towards the vector is the vector cut to that length: (3, 4) with a limit of
    // 2.5 gives (1.5, 2).
    return StepTowards(Vec2(0), vector, maxLength);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return StepTowards(Vec3(0), vector, maxLength);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    // Callers may pass a normal of any length. A zero one leaves the vector unchanged.
    normal = Normalized(normal);
    return vector - normal * glm::dot(vector, normal);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float Angle(Vec3 from, Vec3 to) {
    if (from == Vec3(0) || to == Vec3(0)) return 0;
    // Both arguments carry the product of the two lengths, so neither vector needs normalizing.
    // Unlike an arc cosine, this stays precise near 0 and 180.
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = glm::length(Flat(forward));

    // Looking straight up or down, y and z turn about the same line, so all of that turn is given to y.
    const bool isUpright = level < 1e-3f;
    // x comes out between -90 and 90 before wrapping, so other angles return in an equivalent
    // form: (100, 0, 0) becomes (80, 180, 180).
    const Vec3 radians{std::atan2(-forward.y, level),
                       isUpright ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                       isUpright ? 0 : std::atan2(right.y, up.y)};

    // Rounding must not turn an angle of 0 into 359.9999.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(glm::degrees(angle), 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return NoRotation;
    const Vec3 right = Normalized(glm::cross(up, forward));
    // `up` is zero or runs along `forward`, so it cannot settle the roll.
    if (right == Vec3(0)) return FromToRotation(Axis::Forward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? NoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    Vec3 axis = Normalized(glm::cross(from, Normalized(to)));
    // The directions are parallel. If they are opposite, any perpendicular axis serves, taken from
    // whichever of up and right is not nearly along `from`; if they are equal, the angle is 0 and
    // the axis does not matter.
    if (axis == Vec3(0)) axis = ProjectOnPlane(std::abs(from.y) < 0.9f ? Axis::Up : Axis::Right, from);
    return AngleAxis(Angle(from, to), axis);
}

float Angle(Quat from, Quat to) {
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation; the absolute value picks the turn of at
    // most 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    // With 90 degrees to go and 30 allowed, a third of the way is taken. A negative limit is
    // clamped by `Slerp` and leaves the rotation in place.
    return angle <= maxDegrees || angle == 0 ? target : Slerp(current, target, maxDegrees / angle);
}

}
