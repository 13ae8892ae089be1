#pragma once
#include "kite/Vec3.h"

class CKite;

// The kite designer's edits of the designed shape, free of any window: the arrow-key
// offsets per view, the mirrored move, and the node picked nearest to a point.

constexpr int kNoNode = -1;
// Only the leading edge (5-13) and the trailing edge (23-31) can be picked and moved.
bool isDesignNode(int index);

// Offset of one arrow key in the view with the given axis (0, 1, 2), steps of 0.02.
// Keys are the special-key codes 100 left, 101 up, 102 right, 103 down; any other key
// gives a zero offset.
Vec3 designOffset(int axis, int specialKey);

// Moves the selected node and its partners on initialPosition, mirrored across the
// kite's centre plane (z). Leading-edge nodes also carry the middle row (node + 9) along.
// Returns false and moves nothing when the selection is not a design node or a node the
// move would touch does not exist.
bool mirrorMove(CKite& kite, int selected, const Vec3& offset);

// The design node whose current position is nearest to point (the lower index wins a
// tie), or kNoNode when none is nearer than the far-away start distance.
int nearestDesignNode(const CKite& kite, const Vec3& point);
