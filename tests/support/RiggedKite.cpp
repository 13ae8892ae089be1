/*
 * Builds a kite in memory rather than from a file: nodes, lines and strong lines are appended into
 * the kite's fixed tables along with their counts, then the trick and control records are pointed
 * at role slots. placeNode only moves a node after that.
 */
#include "support/RiggedKite.h"

namespace {
template <typename T>
void append(T* (&table)[kMaxRecords], int32_t& count, T* record) {
    table[count++] = record;
}
}  // namespace

std::unique_ptr<CKite> makeRiggedKite() {
    using namespace KiteSlots;
    auto kite = std::make_unique<CKite>("/nonexistent/rigged.k");
    const float texture[2] = {0.5f, 0.5f};
    for (int i = 0; i < minNodes; ++i)
        append(kite->nodes, kite->nodeCount, new CKiteNode(Vec3{}, texture, 1.0f));
    CKiteNode** n = kite->nodes;
    for (int i = 0; i < minLines; ++i)
        append(kite->lines, kite->lineCount, new CKiteLine(n[0], n[i + 1], 0, i + 1));
    for (int i = 0; i < minStrongLines; ++i)
        append(kite->strongLines, kite->strongLineCount,
               new CKiteStrongLine(n[i], n[i + 1], i, i + 1, 0));
    kite->trick = new CKiteTrick(n[rider], n[foot1], n[foot2]);
    kite->control = new CKiteControl(n[rider], n[barEnd1], n[barEnd2], n[boardEnd1], n[boardEnd2]);
    return kite;
}

void placeNode(CKite& kite, int slot, const Vec3& position) {
    kite.nodes[slot]->position = position;
}
