#pragma once
#include "kite/Vec3.h"

class CKite;

// The board as a quad around its end nodes 34 and 35: 30 % of the end-to-end distance
// beyond each end, 0.6 wide across the plane of the board ends and the rider. Corners in
// drawing order, for texture coordinates (0,0), (0,1), (1,1), (1,0). The half-width is
// stored in the kite's trick record; when rider and board ends are in one line the width
// direction is undefined and the previous one is kept. Needs the kite's rider nodes.
void boardQuad(CKite& kite, Vec3 corners[4]);
