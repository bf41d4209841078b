#pragma once

#include <algorithm>
#include <cstdint>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {

inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};

}

namespace Math {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
/// Unlike `std::clamp`, allows limits that come from data and may be the wrong way round: `min` is tried first.
template <class T> constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
/// The nearest that fits an int, for sums and products that must not wrap.
constexpr int Saturate(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
/// Equal but for the error of rounding.
bool Approximately(float a, float b);

// A half rounds to the even neighbour. What does not fit an int gives the nearest that does, and not a number 0.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// `t` is kept between 0 and 1; `glm::mix` is the one that overshoots.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Like `Lerp`, but slow at both ends.
float SmoothStep(float from, float to, float t);
/// Wraps `value` into the range from 0 up to `length`.
float Repeat(float value, float length);

/// A step of at most `maxStep`, which never passes the target.
float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// Follows the target like a damped spring that takes about `smoothSeconds`. Keep `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds);

/// Zero for a vector that is too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
float SquaredLength(Vec2 vector);
float SquaredLength(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);
Vec3 ClampLength(Vec3 vector, float maxLength);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
/// The same without its height.
constexpr Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// The shortest turn from one angle to the other: above -180, up to 180.
float DeltaAngle(float from, float to);
/// From 0 to 180; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);

/// A rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The reverse of `FromEuler`, each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
/// The rotation that turns z towards `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat AngleAxis(float degrees, Vec3 axis);
/// The shortest rotation that turns one direction into the other.
Quat FromToRotation(Vec3 from, Vec3 to);
/// From 0 to 180.
float Angle(Quat from, Quat to);
/// The short way round, with `t` kept between 0 and 1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

}

}
