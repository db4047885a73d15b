/*
 * Converts vectors, quaternions and poses between the engine's types and Bullet's, component by
 * component, with no change of axes or units.
 */
#pragma once
// Engine-internal conversions between our math types and Bullet's.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/Math.h"

namespace engine {

inline btVector3 ToBullet(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBullet(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline btTransform ToBullet(const Vector3& p, const Quaternion& q) { return btTransform(ToBullet(q), ToBullet(p)); }
inline Vector3 FromBullet(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
// The engine's constructor takes w first and Bullet's takes it last, hence the different order
// from ToBullet.
inline Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

}  // namespace engine
