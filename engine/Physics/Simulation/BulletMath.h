/*
 * Converts vectors, places and rotations between the engine's types and Bullet's. Bullet's
 * quaternion takes w last and the engine's takes it first, so the order changes in both
 * directions.
 */
#pragma once

#include "engine/Core/Math/Math.h"

#include <LinearMath/btTransform.h>

namespace Engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}
