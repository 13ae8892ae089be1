/*
 * Places the three designer cameras from the kite's live edge nodes, and holds the fixed view
 * rectangles. designCamera needs six leading and trailing edge nodes, and fails for a missing one
 * before it reads any position. designViewSize turns a rectangle's two corners into a window size,
 * in whichever order the corners are given.
 */
#include "kite/DesignCamera.h"

#include <cmath>

#include "kite/Kite.h"

// The first two views are 200 pixels wide and the third runs from 410 to 615, so it is 205 wide;
// all three are 200 tall.
const CDesignRect kDesignViewRects[3] = {
    {0, 0, 200, 200},
    {205, 0, 405, 200},
    {410, 0, 615, 200},
};
const CDesignRect kDefaultDesignRect = {0, 0, 100, 100};

bool designCamera(const CKite& kite, int axis, CDesignCamera& camera) {
    using namespace KiteSlots;
    const CKiteNode* le1 = kite.node(leadingEdgeFirst);
    const CKiteNode* le9 = kite.node(leadingEdgeMiddle);
    const CKiteNode* le13 = kite.node(leadingEdgeLast);
    const CKiteNode* te23 = kite.node(trailingEdgeFirst);
    const CKiteNode* te27 = kite.node(trailingEdgeMiddle);
    const CKiteNode* te31 = kite.node(trailingEdgeLast);
    if (!le1 || !le9 || !le13 || !te23 || !te27 || !te31) return false;
    // m is the middle of the two leading-edge tips, and every view centres on it.
    const Vec3 m = (le1->position + le13->position) * 0.5f;
    const Vec3 t = (te23->position + te31->position) * 0.5f;
    switch (axis) {
    case 0:
        // The eye sits ten chord lengths ahead of the kite, in the direction from trailing edge to
        // leading edge.
        camera = {m + 10.0f * (m - t), m, le9->position - m};
        return true;
    case 1:
        // The eye sits off to one side, at three times the span between the leading-edge tips.
        camera = {m + 3.0f * (le1->position - le13->position), m, le9->position - m};
        return true;
    case 2:
        // The eye looks down from over the arc, along the direction from m to the middle
        // leading-edge node.
        camera = {m + 5.0f * (le9->position - m), m, le9->position - te27->position};
        return true;
    default:
        return false;
    }
}

CDesignSize designViewSize(const CDesignRect& rect) {
    // Taking fabs makes swapped corners give the same size; for example, {410, 0, 615, 200} gives
    // 205 × 200.
    return {static_cast<int>(std::fabs(rect.x2 - rect.x)),
            static_cast<int>(std::fabs(rect.y2 - rect.y))};
}
