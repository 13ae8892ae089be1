// Any text as a kite file. Whatever the file holds, the kite that comes out must be
// sound: counts within the tables, every record on nodes of its own kite at the indices
// it carries, finite values, and the start-up trim and hook switching safe to run on it.
// Saving that kite and reading it back must give the same records.
#include <cmath>
#include <cstdint>

#include "FuzzInput.h"
#include "kite/Kite.h"
#include "kite/KiteFile.h"
#include "net/Datagram.h"

namespace {
using fuzz::require;

bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool namesNode(const CKite& kite, const CKiteNode* node, int index) {
    return index >= 0 && index < kite.nodeCount && kite.nodes[index] == node;
}

void checkTable(int count, const void* const* table) {
    require(count >= 0 && count <= kMaxRecords);
    for (int i = 0; i < kMaxRecords; ++i) require((table[i] != nullptr) == (i < count));
}

void checkKite(const CKite& kite) {
    checkTable(kite.nodeCount, reinterpret_cast<const void* const*>(kite.nodes));
    checkTable(kite.lineCount, reinterpret_cast<const void* const*>(kite.lines));
    checkTable(kite.strongLineCount, reinterpret_cast<const void* const*>(kite.strongLines));
    checkTable(kite.polygonCount, reinterpret_cast<const void* const*>(kite.polygons));
    checkTable(kite.pulleyCount, reinterpret_cast<const void* const*>(kite.pulleys));
    kite.forEachNode([](const CKiteNode& n, int) {
        require(finite(n.position) && finite(n.initialPosition));
        require(std::isfinite(n.mass) && std::isfinite(n.texS) && std::isfinite(n.texT));
    });
    kite.forEachLine([&](const CKiteLine& l, int) {
        require(namesNode(kite, l.nodeA, l.indexA) && namesNode(kite, l.nodeB, l.indexB));
    });
    kite.forEachStrongLine([&](const CKiteStrongLine& l, int) {
        require(namesNode(kite, l.nodeA, l.indexA) && namesNode(kite, l.nodeB, l.indexB));
    });
    kite.forEachPolygon([&](const CKitePolygon& p, int) {
        for (int i = 0; i < 3; ++i) require(namesNode(kite, p.nodes[i], p.indices[i]));
    });
    kite.forEachPulley([&](const CKitePulley& p, int) {
        require(finite(p.position) && std::isfinite(p.mass));
        for (int i = 0; i < 3; ++i) require(namesNode(kite, p.nodes[i], p.indices[i]));
    });
}

// The saved kite reads back as the same records, in the same slots, on the same nodes.
void checkRoundTrip(const CKite& kite) {
    std::string saved = fuzz::writeScratchFile(".saved.k", nullptr, 0);
    require(writeKiteFile(kite, saved.c_str()));
    CKite again(saved.c_str());
    require(again.nodeCount == kite.nodeCount && again.lineCount == kite.lineCount &&
            again.strongLineCount == kite.strongLineCount &&
            again.polygonCount == kite.polygonCount && again.pulleyCount == kite.pulleyCount);
    for (int i = 0; i < kite.lineCount; ++i)
        require(again.lines[i]->indexA == kite.lines[i]->indexA &&
                again.lines[i]->indexB == kite.lines[i]->indexB);
    for (int i = 0; i < kite.strongLineCount; ++i)
        require(again.strongLines[i]->tag == kite.strongLines[i]->tag);
    for (int i = 0; i < kite.polygonCount; ++i)
        for (int j = 0; j < 3; ++j) require(again.polygons[i]->indices[j] == kite.polygons[i]->indices[j]);
    for (int i = 0; i < kite.pulleyCount; ++i)
        for (int j = 0; j < 3; ++j) require(again.pulleys[i]->indices[j] == kite.pulleys[i]->indices[j]);
    require((again.control != nullptr) == (kite.control != nullptr));
}
}  // namespace

void fuzz::setUpTarget() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = fuzz::writeScratchFile(".k", data, size);
    CKite kite(path.c_str());
    checkKite(kite);
    checkRoundTrip(kite);

    // What start-up, the hook command and the session do with any kite that was read.
    kite.recomputeRestLengths();
    kite.setupControlLines(1.0f, true);
    kite.applyHookConfiguration(1);
    kite.applyHookConfiguration(0);
    kite.resetShape();
    uint8_t datagram[kDatagramSize];
    encodeState(kite, datagram);
    checkKite(kite);
    return 0;
}
