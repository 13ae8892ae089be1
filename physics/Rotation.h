#pragma once
#include "kite/Vec3.h"

// A 3 x 3 rotation with the conventions of the fixed-function matrix stack: a positive
// angle turns counter-clockwise seen from the axis's tip towards the origin, and
// `a * b` applied to a vector turns it by b first, then by a (the order in which
// successive rotate calls compose on the stack).
struct CRotation {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    Vec3 apply(const Vec3& v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
};

CRotation operator*(const CRotation& a, const CRotation& b);

// Rotation by `degrees` about `axis` (normalised here; a zero axis gives the identity).
CRotation rotationAbout(const Vec3& axis, float degrees);
