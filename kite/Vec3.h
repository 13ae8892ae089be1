/*
 * A small float 3-vector value type with component-wise arithmetic, scaling by a scalar on either
 * side, and free functions for dot and cross products, length, distance, normalizing and a
 * finiteness check. The plain operators build new values, while the compound ones change the left
 * operand in place and return it for chaining.
 */
#pragma once
#include <cmath>

// Positions, velocities and forces in scene units; y points up, the wind blows along +x.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vec3() = default;
    constexpr Vec3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Division by zero follows float rules and gives infinities or NaN; normalized avoids this by
    // checking the length first.
    Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(const Vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Components are compared exactly, so values that differ only by rounding count as unequal.
    bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Vec3& o) const { return !(*this == o); }
};

inline Vec3 operator*(float s, const Vec3& v) { return v * s; }
inline float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(const Vec3& a, const Vec3& b) {
    // Right-handed order: cross((1,0,0), (0,1,0)) gives (0,0,1), and swapping the arguments flips
    // the sign.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float lengthSquared(const Vec3& v) { return dot(v, v); }
inline float length(const Vec3& v) { return std::sqrt(dot(v, v)); }
inline float distance(const Vec3& a, const Vec3& b) { return length(b - a); }
// Unit vector; a zero vector stays zero instead of turning into NaN.
inline Vec3 normalized(const Vec3& v) {
    float len = length(v);
    return len > 0.0f ? v / len : Vec3{};
}
inline bool isFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
