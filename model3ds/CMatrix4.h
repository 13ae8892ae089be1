#pragma once
#include "kite/Vec3.h"

// A 4 x 4 transform stored column after column, as glMultMatrixf expects it, so the
// pose maths can build whole part transforms without a GL context.
struct CMatrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static CMatrix4 translation(const Vec3& t) {
        return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, t.x, t.y, t.z, 1}};
    }
    static CMatrix4 scaling(const Vec3& s) {
        return {{s.x, 0, 0, 0, 0, s.y, 0, 0, 0, 0, s.z, 0, 0, 0, 0, 1}};
    }
    // The matrix whose first three columns are x, y and z (no translation).
    static CMatrix4 columns(const Vec3& x, const Vec3& y, const Vec3& z) {
        CMatrix4 r;
        const Vec3* cols[3] = {&x, &y, &z};
        for (int c = 0; c < 3; ++c) {
            r.m[4 * c] = cols[c]->x;
            r.m[4 * c + 1] = cols[c]->y;
            r.m[4 * c + 2] = cols[c]->z;
        }
        return r;
    }

    CMatrix4 operator*(const CMatrix4& o) const {
        CMatrix4 r;
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k) sum += m[4 * k + row] * o.m[4 * col + k];
                r.m[4 * col + row] = sum;
            }
        return r;
    }

    Vec3 transformPoint(const Vec3& p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
};
