/*
 * Builds and adjusts the spring network of a kite. The constructor reads the records from a kite
 * file, then links the rider's control and trick records when every slot they need is filled. Each
 * record measures its rest lengths from node positions as it is built, and recomputeRestLengths
 * measures them again from the designed positions. Forces reach nodes and pulleys through a
 * clamped accumulator that fixed masses skip, and line slots are switched and trimmed by fixed
 * index.
 */
#include "kite/Kite.h"

#include <cmath>
#include <cstring>

#include "kite/KiteFile.h"

// The fixed-mass marker passes through unscaled so a fixed node stays fixed; any other file mass
// is multiplied, so a file mass of 10 becomes 12.
float massFromFile(float fileMass) {
    return fileMass == kFixedMass ? kFixedMass : fileMass * kFileMassScale;
}

float massToFile(float mass) { return mass == kFixedMass ? kFixedMass : mass / kFileMassScale; }

namespace {
// One component of an accumulator: the sum replaces it only while it stays below the limit.
void accumulate(float& component, float added) {
    // When the sum would reach the limit, the component keeps its old value and the whole addition
    // is lost: with 499000 stored, adding 2000 gives 501000, which is refused, so 499000 stays.
    float sum = component + added;
    if (std::fabs(sum) < kForceLimit) component = sum;
}

void accumulate(Vec3& force, float fx, float fy, float fz) {
    accumulate(force.x, fx);
    accumulate(force.y, fy);
    accumulate(force.z, fz);
}
}  // namespace

// The texture pair comes in file order, so element 1 is s and element 0 is t; the designed
// position starts equal to the current one.
CKiteNode::CKiteNode(const Vec3& pos, const float texturePair[2], float fileMass)
    : position(pos), initialPosition(pos), mass(massFromFile(fileMass)), texS(texturePair[1]),
      texT(texturePair[0]) {}

void CKiteNode::addForce(float fx, float fy, float fz) {
    if (isFixed()) return;
    accumulate(force, fx, fy, fz);
}

// The rest length is the distance between the two nodes at construction, so both nodes must
// already hold their positions.
CKiteLine::CKiteLine(CKiteNode* a, CKiteNode* b, int32_t ia, int32_t ib)
    : nodeA(a), nodeB(b), indexA(ia), indexB(ib), restLength(distance(a->position, b->position)) {}

CKiteStrongLine::CKiteStrongLine(CKiteNode* a, CKiteNode* b, int32_t ia, int32_t ib,
                                 int32_t tagValue)
    : CKiteLine(a, b, ia, ib), tag(tagValue) {
    stiffness = 1020.0f;
}

CKitePolygon::CKitePolygon(CKiteNode* a, CKiteNode* b, CKiteNode* c, int32_t ia, int32_t ib,
                           int32_t ic)
    : nodes{a, b, c}, indices{ia, ib, ic} {
    // Edge i runs from corner i to corner (i + 1) % 3, so edge 2 closes the triangle from corner 2
    // back to corner 0.
    for (int i = 0; i < 3; ++i)
        edgeRest[i] = distance(nodes[i]->position, nodes[(i + 1) % 3]->position);
}

CKitePulley::CKitePulley(const Vec3& pos, CKiteNode* anchor, CKiteNode* end1, CKiteNode* end2,
                         int32_t ia, int32_t ib, int32_t ic, float fileMass)
    : position(pos), initialPosition(pos), mass(massFromFile(fileMass)),
      nodes{anchor, end1, end2}, indices{ia, ib, ic} {
    for (int i = 0; i < 3; ++i) segmentRest[i] = distance(initialPosition, nodes[i]->position);
}

void CKitePulley::addForce(float fx, float fy, float fz) {
    if (isFixed()) return;
    accumulate(force, fx, fy, fz);
}

CKiteTrick::CKiteTrick(CKiteNode* rider, CKiteNode* foot1, CKiteNode* foot2)
    : nodes{rider, foot1, foot2} {
    for (int i = 0; i < 3; ++i)
        edgeRest[i] = distance(nodes[i]->position, nodes[(i + 1) % 3]->position);
}

CKiteControl::CKiteControl(CKiteNode* rider, CKiteNode* bar1, CKiteNode* bar2, CKiteNode* board1,
                           CKiteNode* board2)
    : nodes{rider, bar1, bar2}, boardEnds{board1, board2} {
    for (int i = 0; i < 3; ++i)
        edgeRest[i] = distance(nodes[i]->position, nodes[(i + 1) % 3]->position);
    for (int j = 0; j < 2; ++j) legRest[j] = 0.25f * distance(boardEnds[j]->position, rider->position);
}

CKite::CKite() : CKite(kDefaultKitePath) {}

CKite::CKite(const char* path) {
    readKiteFile(*this, path);
    buildRiderRecords();
}

CKite::~CKite() {
    delete control;
    delete trick;
    // Unfilled slots are null and deleting null does nothing, so every slot can be deleted
    // unchecked; control and trick may be null too.
    for (int i = 0; i < kMaxRecords; ++i) {
        delete nodes[i];
        delete lines[i];
        delete strongLines[i];
        delete polygons[i];
        delete pulleys[i];
    }
}

void CKite::buildRiderRecords() {
    using namespace KiteSlots;
    // If any of these slots is empty, control and trick both stay null.
    if (!node(rider) || !node(barEnd1) || !node(barEnd2) || !node(foot1) || !node(foot2) ||
        !node(boardEnd1) || !node(boardEnd2))
        return;  // the rider records need these slots; hasFixedRoles() reports it
    control = new CKiteControl(nodes[rider], nodes[barEnd1], nodes[barEnd2], nodes[boardEnd1],
                               nodes[boardEnd2]);
    trick = new CKiteTrick(nodes[rider], nodes[foot1], nodes[foot2]);
}

bool CKite::hasFixedRoles() const {
    return nodeCount >= KiteSlots::minNodes && lineCount >= KiteSlots::minLines &&
           strongLineCount >= KiteSlots::minStrongLines && control && trick;
}

void CKite::resetShape() {
    forEachNode([](CKiteNode& n, int) { n.position = n.initialPosition; });
    // The pulleys go back with the nodes: one left where the flight had carried it would
    // pull its rope far past the force limit, and with the rope's force dropped the
    // canopy tears loose and its nodes fly off without bound.
    forEachPulley([](CKitePulley& p, int) { p.position = p.initialPosition; });
}

void CKite::setupControlLines(float hookedTrim, bool atStartUp) {
    if (atStartUp) {
        // The rider starts hooked in: the unhooked lines and the handle-pass lines rest.
        if (CKiteLine* l = line(2)) l->active = 0;
        for (int i : {7, 8, 9, 10})
            if (CKiteStrongLine* s = strongLine(i)) s->active = 0;
    }
    // Lengths are cut from their current values, not the measured ones, so a second call shortens
    // them again; std::fabs keeps the result non-negative, so a rest length of 1.5 cut by 2
    // becomes 0.5.
    if (CKiteLine* l = line(2)) l->restLength = std::fabs(l->restLength - 2.0f);
    for (int i : {7, 8})
        if (CKiteStrongLine* s = strongLine(i)) s->restLength = std::fabs(s->restLength - hookedTrim);
    for (int i : {9, 10})
        if (CKiteStrongLine* s = strongLine(i)) {
            s->restLength = std::fabs(s->restLength - 3.015f);
            s->stiffness = 1020.0f + 20.0f;
        }
    for (int i : {14, 15, 11, 12})
        if (CKiteStrongLine* s = strongLine(i)) {
            // Rest lengths are distances and already non-negative, so these lines keep their
            // length and only their stiffness changes, to 1025.
            s->restLength = std::fabs(s->restLength);
            s->stiffness = 1020.0f + 5.0f;
        }
}

void CKite::recomputeRestLengths() {
    // Measures from initialPosition, not position, so the result follows the designed shape
    // whatever the flight has done, and trims from setupControlLines are undone.
    auto measure = [](CKiteLine& l, int) {
        l.restLength = distance(l.nodeA->initialPosition, l.nodeB->initialPosition);
    };
    forEachLine(measure);
    forEachStrongLine(measure);
    forEachPolygon([](CKitePolygon& p, int) {
        for (int i = 0; i < 3; ++i) {
            p.edgeRest[i] = distance(p.nodes[i]->initialPosition, p.nodes[(i + 1) % 3]->initialPosition);
            p.edgeExtension[i] = 0.0f;
        }
    });
}

void CKite::applyHookConfiguration(int unhooked) {
    // unhooked is taken as 0 or 1; any other value gives active values that are neither, so 2
    // makes hooked -1, and drawing shows only lines whose active is 1.
    int hooked = 1 - unhooked;
    for (int i : {0, 1})
        if (CKiteLine* l = line(i)) l->active = hooked;
    for (int i : {0, 3, 4})
        if (CKiteStrongLine* s = strongLine(i)) s->active = hooked;
    if (CKiteLine* l = line(2)) l->active = unhooked;
    for (int i : {7, 8})
        if (CKiteStrongLine* s = strongLine(i)) s->active = unhooked;
}

uint64_t positionHash(const CKite& kite) {
    uint64_t hash = 1469598103934665603ull;
    kite.forEachNode([&](const CKiteNode& n, int) {
        const float xyz[3] = {n.position.x, n.position.y, n.position.z};
        unsigned char bytes[sizeof xyz];
        // The float bytes are hashed, not the values, so 0.0 and -0.0 differ; a kite with no nodes
        // returns the starting value.
        std::memcpy(bytes, xyz, sizeof xyz);
        for (unsigned char b : bytes) hash = (hash ^ b) * 1099511628211ull;
    });
    return hash;
}
