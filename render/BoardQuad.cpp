/*
 * Builds the board quad from three node positions and refreshes the stored half-width only when
 * the cross product gives a usable direction.
 */
#include "render/BoardQuad.h"

#include "kite/Kite.h"

void boardQuad(CKite& kite, Vec3 corners[4]) {
    using namespace KiteSlots;
    const Vec3 a = kite.nodes[boardEnd1]->position;
    const Vec3 b = kite.nodes[boardEnd2]->position;
    const Vec3 r = kite.nodes[rider]->position;
    const Vec3 along = a - b;
    const Vec3 across = cross(a - r, along);
    const float len = length(across);
    Vec3& w = kite.trick->boardHalfWidth;
    // A length of 0 or a non-finite length keeps w from the previous call; 0.3 times a unit vector
    // gives the 0.6 total width.
    if (len > 0.0f && std::isfinite(len)) w = 0.3f * across / len;
    corners[0] = a + 0.3f * along - w;
    corners[1] = a + 0.3f * along + w;
    corners[2] = b - 0.3f * along + w;
    corners[3] = b - 0.3f * along - w;
}
