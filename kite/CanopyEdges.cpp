/*
 * Gathers the eleven-point leading and trailing edge curves of the shaded canopy from the kite's
 * node positions, and supplies the shader uniform names for each point. Both curves share bar end
 * 1 at element 0 and bar end 2 at element 10.
 */
#include "kite/CanopyEdges.h"

#include "kite/Kite.h"

namespace {

// Looks up a node by slot; a slot with no node gives the zero vector, so the curve still has all
// eleven points.
Vec3 nodePosition(const CKite& kite, int slot) {
    const CKiteNode* node = kite.node(slot);
    return node ? node->position : Vec3{};
}

}  // namespace

CCanopyEdges canopyEdges(const CKite& kite) {
    CCanopyEdges edges;
    edges.leading[0] = edges.trailing[0] = nodePosition(kite, KiteSlots::barEnd1);
    // Element i reads slot leadingEdgeFirst - 1 + i, so i = 1 gives leadingEdgeFirst and i = 9
    // gives leadingEdgeFirst + 8. The trailing edge is read the same way.
    for (int i = 1; i <= 9; ++i) {
        edges.leading[i] = nodePosition(kite, KiteSlots::leadingEdgeFirst - 1 + i);
        edges.trailing[i] = nodePosition(kite, KiteSlots::trailingEdgeFirst - 1 + i);
    }
    edges.leading[10] = edges.trailing[10] = nodePosition(kite, KiteSlots::barEnd2);
    return edges;
}

const char* leadingEdgeUniformName(int i) {
    static const char* const names[kCanopyEdgePoints] = {
        "kitepointsLE[0]", "kitepointsLE[1]", "kitepointsLE[2]", "kitepointsLE[3]",
        "kitepointsLE[4]", "kitepointsLE[5]", "kitepointsLE[6]", "kitepointsLE[7]",
        "kitepointsLE[8]", "kitepointsLE[9]", "kitepointsLE[10]"};
    // An index outside 0..10 returns an empty name instead of reading past the table.
    return i >= 0 && i < kCanopyEdgePoints ? names[i] : "";
}

const char* trailingEdgeUniformName(int i) {
    static const char* const names[kCanopyEdgePoints] = {
        "kitepointsTE[0]", "kitepointsTE[1]", "kitepointsTE[2]", "kitepointsTE[3]",
        "kitepointsTE[4]", "kitepointsTE[5]", "kitepointsTE[6]", "kitepointsTE[7]",
        "kitepointsTE[8]", "kitepointsTE[9]", "kitepointsTE[10]"};
    // Same bounds rule as the leading-edge names.
    return i >= 0 && i < kCanopyEdgePoints ? names[i] : "";
}
