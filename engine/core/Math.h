#pragma once
// Vector, quaternion and colour types and the exact meanings of the game's math words.
// Conventions: +X right, +Y up, +Z forward; Euler angles in degrees applied Z, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// RGBA colour with components in 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  friend bool operator==(const Color&, const Color&) = default;
};

/// The math vocabulary of the game's rules, each with one exact meaning.
struct Mathf {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;

  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  /// a + (b − a)·clamp(f, 0, 1).
  static float Lerp(float a, float b, float f) { return a + (b - a) * Clamp01(f); }
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float f) { return a + (b - a) * Clamp01(f); }
  static Color Lerp(const Color& a, const Color& b, float f);
  /// Inverse of Lerp: where v lies between a and b, clamped to 0..1 (0 when a == b).
  static float InverseLerp(float a, float b, float v);
  /// Step from `current` toward `target` by at most `maxDelta`, never past it.
  static float MoveTowards(float current, float target, float maxDelta);
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
  /// Like MoveTowards for angles in degrees, taking the short way round.
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  /// Shortest signed difference target − current in −180..180 degrees.
  static float DeltaAngle(float current, float target);
  /// Smallest angle in degrees between two directions, 0..180 (0 for a zero vector).
  static float Angle(const Vector3& from, const Vector3& to);
  /// Signed angle from `from` to `to` around `axis`, −180..180.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
  /// Critically damped spring toward `target`; `velocity` is kept by the caller between calls.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                          float maxSpeed = 1e30f);
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed = 1e30f);
  /// L − |(t mod 2L) − L|.
  static float PingPong(float t, float length);
  /// t − floor(t / length)·length.
  static float Repeat(float t, float length);
  static float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
  static bool Approximately(float a, float b);

  /// Rotation from Euler angles in degrees: Z first, then X, then Y.
  static Quaternion Euler(const Vector3& degrees);
  static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
  /// Euler angles in degrees of a rotation, each in [0, 360).
  static Vector3 ToEuler(const Quaternion& q);
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  /// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
  /// The rotation that turns `from` onto `to`.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  /// Quaternion slerp with f clamped to 0..1.
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float f);
  /// Normalised linear interpolation between rotations, f clamped to 0..1, along the short way.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float f);
  /// Rotates from `a` toward `b` by at most `maxDegrees`.
  static Quaternion RotateTowards(const Quaternion& a, const Quaternion& b, float maxDegrees);
  /// Angle in degrees between two rotations, 0..180.
  static float Angle(const Quaternion& a, const Quaternion& b);
  static Quaternion Identity() { return Quaternion(1, 0, 0, 0); }
  /// Finite in every component.
  static bool IsFinite(const Vector3& v);
  static Vector3 Normalized(const Vector3& v);
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
};

}  // namespace engine
