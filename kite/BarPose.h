#pragma once
#include "kite/Vec3.h"

class CKite;

// GL-free geometry of the control bar and the rider's arms on it.

// The drawing's own pass-target update, once per drawn kite on top of the simulation's:
// in handle-pass mode 1 towards the second bar end, in mode 2 towards the first, along
// the rider pose's body axis; other modes leave it alone.
void updateDrawnPassTarget(CKite& kite);

// Hands (joints 5, 6) and elbows (joints 7, 8) of the rider figure for the kite's bar,
// written into joints[5..8]. Needs the kite's rider nodes.
void placeHandsAndElbows(const CKite& kite, Vec3 joints[12]);

// The two radial directions (each 0.1 long) of the bar tube around the segment b1..b2;
// the tube's ring point at angle a is b + cos(a) v1 + sin(a) v2.
void barTubeAxes(const Vec3& b1, const Vec3& b2, Vec3& v1, Vec3& v2);

constexpr float kBarTubeRadius = 0.1f;
