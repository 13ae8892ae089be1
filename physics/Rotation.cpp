/*
 * Builds and composes the 3 x 3 rotations that trickRotation uses to turn the foot points:
 * operator* multiplies row by column, so the right-hand factor acts on a vector first, and
 * rotationAbout turns an axis and a degree angle into a matrix.
 */
#include "physics/Rotation.h"

#include <cmath>

CRotation operator*(const CRotation& a, const CRotation& b) {
    CRotation r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    return r;
}

CRotation rotationAbout(const Vec3& axis, float degrees) {
    Vec3 a = normalized(axis);
    CRotation r;
    if (a == Vec3{}) return r;
    // The conversion to radians runs in double before narrowing to float.
    double radians = double(degrees) * 3.14159265358979323846 / 180.0;
    float c = float(std::cos(radians)), s = float(std::sin(radians)), t = 1.0f - c;
    // Rodrigues' form: c I + (1 - c) a a^T + s [a]x
    r.m[0][0] = c + t * a.x * a.x;
    r.m[0][1] = t * a.x * a.y - s * a.z;
    r.m[0][2] = t * a.x * a.z + s * a.y;
    r.m[1][0] = t * a.y * a.x + s * a.z;
    r.m[1][1] = c + t * a.y * a.y;
    r.m[1][2] = t * a.y * a.z - s * a.x;
    r.m[2][0] = t * a.z * a.x - s * a.y;
    r.m[2][1] = t * a.z * a.y + s * a.x;
    r.m[2][2] = c + t * a.z * a.z;
    return r;
}
