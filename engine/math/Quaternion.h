/*
 * A plain value type that composes rotations and applies them to vectors through its two operator*
 * overloads. Neither the constructor nor the product normalizes, so rounding error builds up over
 * long chains until normalized() is called.
 */
#pragma once
// Unit quaternion rotation. Euler angles are in degrees and apply z, then x, then y.
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Starting at 1 makes a default quaternion the identity rather than an invalid all-zero one.
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Negating the vector part gives the inverse only at unit length; no division by the squared
    // length is made.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);

    // Euler angles in [0, 360), the inverse of Euler().
    Vector3 eulerAngles() const;
    Quaternion normalized() const;

    // Order matters: (a * b) * v equals a * (b * v), so the right operand turns the vector first.
    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const;
    // Compares the parts exactly, so q and -q differ here although Angle() between them is about
    // 0.
    constexpr bool operator==(const Quaternion&) const = default;
};

} // namespace engine
