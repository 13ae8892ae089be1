/*
 * The designer's shape edits. designOffset looks up an arrow key's step for a view, and mirrorMove
 * applies that step to the selected node and its mirror partners on initialPosition.
 * nearestDesignNode picks the edge node nearest a point by squared distance. Only nodes that pass
 * isDesignNode can be picked or moved.
 */
#include "kite/DesignEdit.h"

#include "kite/Kite.h"

bool isDesignNode(int index) {
    using namespace KiteSlots;
    return (index >= leadingEdgeFirst && index <= leadingEdgeLast) ||
           (index >= trailingEdgeFirst && index <= trailingEdgeLast);
}

Vec3 designOffset(int axis, int specialKey) {
    constexpr float s = 0.02f;
    // Rows: axis 0, 1, 2; columns: left, up, right, down (special-key codes 100 to 103).
    static const Vec3 table[3][4] = {
        {{0, 0, -s}, {s, 0, 0}, {0, 0, s}, {-s, 0, 0}},
        {{0, -s, 0}, {s, 0, 0}, {0, s, 0}, {-s, 0, 0}},
        {{0, 0, s}, {0, s, 0}, {0, 0, -s}, {0, -s, 0}},
    };
    // The special-key code minus 100 gives the column: for example, up (101) in view 2 gives (0,
    // 0.02, 0).
    int column = specialKey - 100;
    if (axis < 0 || axis > 2 || column < 0 || column > 3) return Vec3{};
    return table[axis][column];
}

bool mirrorMove(CKite& kite, int selected, const Vec3& offset) {
    if (!isDesignNode(selected)) return false;
    const Vec3 mirrored{offset.x, offset.y, -offset.z};
    struct Move { int node; Vec3 by; };
    Move moves[4];
    int count = 0;
    // A selection of 16 or less can only be a leading-edge node, since design nodes are 5..13 and
    // 23..31.
    if (selected <= 16) {
        moves[count++] = {selected, offset};
        moves[count++] = {selected + 9, offset};
        // The partner indices come from 18 - selected and 27 - selected; for example, selecting 6
        // moves 6 and 15 by the offset, and 12 and 21 by the mirrored offset.
        moves[count++] = {18 - selected, mirrored};
        moves[count++] = {27 - selected, mirrored};
    } else {
        moves[count++] = {selected, offset};
        // On the trailing edge, 54 - selected pairs 24 with 30 and so on.
        moves[count++] = {54 - selected, mirrored};
    }
    // Every node is checked before any is moved, so a missing partner leaves the shape untouched.
    for (int i = 0; i < count; ++i)
        if (!kite.node(moves[i].node)) return false;
    // A node that is its own mirror image (9 with 18, 27) is moved twice on purpose.
    for (int i = 0; i < count; ++i) kite.nodes[moves[i].node]->initialPosition += moves[i].by;
    return true;
}

int nearestDesignNode(const CKite& kite, const Vec3& point) {
    // Compared against squared distances, so only a node within about 3162 units is ever found.
    float best = 9999999.0f;
    int found = kNoNode;
    for (int index = 0; index < kMaxRecords; ++index) {
        const CKiteNode* n = kite.node(index);
        if (!n || !isDesignNode(index)) continue;
        float d = lengthSquared(n->position - point);
        // The strict comparison keeps the earlier (lower) index when two nodes tie.
        if (d < best) {
            best = d;
            found = index;
        }
    }
    return found;
}
