#pragma once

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

/// A rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The reverse of `FromEuler`, each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
/// The rotation that turns z towards `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

}

}
