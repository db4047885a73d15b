/*
 * Scalar, vector, colour and quaternion helpers on top of glm, with angles in degrees at the
 * interface and radians inside. Degenerate input such as a zero length, equal bounds or a null
 * axis gets a defined result instead of a division by zero. Many functions build on a few others:
 * Repeat underlies the angle wrapping, Normalized guards the rotation builders, and Angle with
 * Slerp drives RotateTowards. The only state between calls is the velocity that SmoothDamp callers
 * keep and pass back.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Mathf::Lerp(const Color& a, const Color& b, float f) {
  f = Clamp01(f);
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

float Mathf::InverseLerp(float a, float b, float v) {
  // Equal bounds would divide by zero.
  if (a == b) return 0.0f;
  return Clamp01((v - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

Vector3 Mathf::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  Vector3 d = target - current;
  float len = glm::length(d);
  if (len <= maxDelta || len == 0.0f) return target;
  return current + d / len * maxDelta;
}

float Mathf::DeltaAngle(float current, float target) {
  // Wrapping to one turn and then folding the upper half gives the short way round: 350 to 10 is
  // -340, wrapped to 20, while 10 to 350 is 340, folded to -20.
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  float d = DeltaAngle(current, target);
  if (-maxDelta < d && d < maxDelta) return target;
  // Aims at current + d rather than target, so 350 towards 10 with a step of 5 gives 355 instead
  // of turning back through 180.
  return MoveTowards(current, current + d, maxDelta);
}

float Mathf::Angle(const Vector3& from, const Vector3& to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine slightly past 1, where acos returns NaN.
  float c = Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(c) * Rad2Deg;
}

float Mathf::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  float a = Angle(from, to);
  float s = glm::dot(axis, glm::cross(from, to));
  return s < 0 ? -a : a;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
  // The usual critically damped spring, integrated with a rational approximation of exp.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original = target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  // The goal is pulled to within maxChange of current, which limits the speed; the true target
  // stays in original for the overshoot test.
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // Both sides agree when the step has reached or passed the target, so the result snaps to it and
  // the velocity becomes 0.
  if ((original - current > 0.0f) == (out > original)) {
    out = original;
    velocity = deltaTime > 0 ? (out - original) / deltaTime : 0.0f;
  }
  return out;
}

Vector3 Mathf::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                          float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  Vector3 goal = current - change;
  Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  Vector3 out = goal + (change + temp) * e;
  // The vector form of the overshoot test: a positive dot means the step ended beyond the target
  // as seen from the start.
  if (glm::dot(target - current, out - target) > 0.0f) {
    out = target;
    velocity = deltaTime > 0 ? (out - target) / deltaTime : Vector3(0);
  }
  return out;
}

float Mathf::Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  // floor, unlike truncation, wraps negatives upwards: -30 over 360 gives 330. The clamp absorbs
  // rounding at the ends.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  if (length == 0.0f) return 0.0f;
  t = Repeat(t, length * 2.0f);
  // With length 3, t = 4 stays 4 within the period of 6 and gives 3 - 1 = 2, on the way back down.
  return length - std::fabs(t - length);
}

bool Mathf::Approximately(float a, float b) {
  // The tolerance is relative for large values, about 0.001 at 1000, but never below 0.000008, so
  // values near zero can still match.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}

Quaternion Mathf::AngleAxis(float degrees, const Vector3& axis) {
  Vector3 n = Normalized(axis);
  if (n == Vector3(0)) return Identity();
  return glm::angleAxis(degrees * Deg2Rad, n);
}

Quaternion Mathf::Euler(const Vector3& d) {
  // The rightmost factor acts first: z, then x, then y. ToEuler depends on this order.
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Vector3 Mathf::ToEuler(const Quaternion& q) {
  // Decomposes M = Ry·Rx·Rz; glm matrices are column-major, so M(r, c) is m[c][r].
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // This element is -sin(x) in the product; the clamp keeps asin defined after rounding.
  float sx = Clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x at about ±90 degrees, y and z turn about the same axis, so z is fixed at 0 and y
    // carries the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  Vector3 e(x * Rad2Deg, y * Rad2Deg, z * Rad2Deg);
  for (int i = 0; i < 3; ++i) {
    e[i] = Repeat(e[i], 360.0f);
    // Rounding noise on either side of a full turn collapses to 0, so 359.99995 does not appear in
    // place of 0.
    if (e[i] >= 360.0f - 1e-4f) e[i] = 0.0f;
    if (std::fabs(e[i]) < 1e-4f) e[i] = 0.0f;
  }
  return e;
}

Quaternion Mathf::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = Normalized(forward);
  if (f == Vector3(0)) return Identity();
  Vector3 r = glm::cross(up, f);
  // The cross product vanishes when up is parallel to f or zero. The test on f.x keeps the
  // substitute axis from being parallel to f as well.
  if (glm::dot(r, r) < 1e-12f) {
    // Looking straight along `up`: pick any right that is perpendicular.
    r = glm::cross(std::fabs(f.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, 1), f);
  }
  r = glm::normalize(r);
  Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

Quaternion Mathf::FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = Normalized(from), b = Normalized(to);
  if (a == Vector3(0) || b == Vector3(0)) return Identity();
  float d = glm::dot(a, b);
  if (d >= 1.0f - 1e-6f) return Identity();
  // For opposite vectors the cross product gives no axis, so a half turn about any perpendicular
  // is used; the y axis steps in when a lies along x.
  if (d <= -1.0f + 1e-6f) {
    Vector3 axis = glm::cross(Vector3(1, 0, 0), a);
    if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(Vector3(0, 1, 0), a);
    return glm::angleAxis(PI, glm::normalize(axis));
  }
  Vector3 c = glm::cross(a, b);
  // (1 + d, c) points along the half-angle quaternion, so normalising is enough: at 90 degrees d
  // is 0 and c has length 1, giving w = 0.707, the cosine of 45.
  return glm::normalize(Quaternion(1.0f + d, c.x, c.y, c.z));
}

Quaternion Mathf::Slerp(const Quaternion& a, const Quaternion& b, float f) {
  return glm::normalize(glm::slerp(a, b, Clamp01(f)));
}

Quaternion Mathf::Lerp(const Quaternion& a, const Quaternion& b, float f) {
  f = Clamp01(f);
  // q and -q are the same rotation; flipping the sign blends along the shorter arc.
  Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
  Quaternion r(a.w + (bb.w - a.w) * f, a.x + (bb.x - a.x) * f, a.y + (bb.y - a.y) * f, a.z + (bb.z - a.z) * f);
  return glm::normalize(r);
}

float Mathf::Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value treats q and -q as equal, so the angle stays within 0 to 180.
  float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Rad2Deg;
}

Quaternion Mathf::RotateTowards(const Quaternion& a, const Quaternion& b, float maxDegrees) {
  float angle = Angle(a, b);
  if (angle == 0.0f) return b;
  // The step becomes a fraction of the remaining angle: 30 of 90 degrees is a third of the way.
  // The zero case has returned already, so the division is defined.
  return Slerp(a, b, std::min(1.0f, maxDegrees / angle));
}

bool Mathf::IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vector3 Mathf::Normalized(const Vector3& v) {
  float len = glm::length(v);
  return len > 1e-5f ? v / len : Vector3(0);
}

Vector3 Mathf::ProjectOnPlane(const Vector3& v, const Vector3& normal) {
  float sq = glm::dot(normal, normal);
  if (sq < 1e-12f) return v;
  // Dividing by the squared length lets the normal have any length.
  return v - normal * (glm::dot(v, normal) / sq);
}

Vector3 Mathf::ClampMagnitude(const Vector3& v, float maxLength) {
  float sq = glm::dot(v, v);
  // Comparing squares leaves the root to vectors that are really too long, and a zero vector is
  // never divided unless maxLength is NaN-free and exceeded.
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

}  // namespace engine
