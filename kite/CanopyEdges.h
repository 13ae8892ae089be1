#pragma once
#include "kite/Vec3.h"

class CKite;

// The two curves the shaded canopy is bent onto, eleven points each: element 0 is bar
// end 1, elements 1..9 the leading-edge nodes 5..13 (trailing edge: 23..31), element 10
// bar end 2. The bar ends only steer the curves at the tips.
constexpr int kCanopyEdgePoints = 11;
struct CCanopyEdges {
    Vec3 leading[kCanopyEdgePoints];
    Vec3 trailing[kCanopyEdgePoints];
};

// From the nodes' simulated positions; a missing node reads as the origin.
CCanopyEdges canopyEdges(const CKite& kite);

// The uniform element names, "kitepointsLE[i]" and "kitepointsTE[i]" with i in decimal.
const char* leadingEdgeUniformName(int i);
const char* trailingEdgeUniformName(int i);
