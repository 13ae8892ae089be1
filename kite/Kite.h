#pragma once
#include <cstdint>

#include "kite/Vec3.h"

// The kite system: kite, lines, bar, rider and board as one network of point masses
// joined by springs. Records fill fixed tables of kMaxRecords slots from slot 0; every
// walk stops at the first empty slot or at the capacity, whichever comes first.
constexpr int kMaxRecords = 100;
// A node or pulley whose mass is exactly this value is fixed in place.
constexpr float kFixedMass = 12345.0f;
// File masses are scaled by this factor when a kite is read (and divided when written).
constexpr float kFileMassScale = 1.2f;
// Any component of a force accumulator must stay below this magnitude.
constexpr float kForceLimit = 500000.0f;

// The fixed roles of node slots that the rest of the system relies on.
namespace KiteSlots {
constexpr int rider = 0;
constexpr int barEnd1 = 1, barEnd2 = 2;
constexpr int foot1 = 3, foot2 = 4;
constexpr int leadingEdgeFirst = 5, leadingEdgeMiddle = 9, leadingEdgeLast = 13;
constexpr int trailingEdgeFirst = 23, trailingEdgeMiddle = 27, trailingEdgeLast = 31;
constexpr int boardEnd1 = 34, boardEnd2 = 35, boardNormalPoint = 36;
constexpr int minNodes = 37, minLines = 3, minStrongLines = 16;
}  // namespace KiteSlots

// Stored mass for a mass read from a kite file, and back.
float massFromFile(float fileMass);
float massToFile(float mass);

struct CKiteNode {
    Vec3 position;
    Vec3 smoothedPosition;
    Vec3 initialPosition;
    Vec3 history[4];  // remote kites: last four received positions, newest first
    Vec3 velocity;
    Vec3 force;
    float mass = 0.0f;
    float texS = 0.0f;  // -1: panels starting at this node are untextured
    float texT = 0.0f;
    Vec3 panelForce;

    // texturePair holds the file's fifth and sixth numbers in file order (t, s).
    CKiteNode(const Vec3& pos, const float texturePair[2], float fileMass);
    void addForce(float fx, float fy, float fz);
    bool isFixed() const { return mass == kFixedMass; }
};

struct CKiteLine {
    CKiteNode* nodeA = nullptr;
    CKiteNode* nodeB = nullptr;
    int32_t indexA = 0;
    int32_t indexB = 0;
    float restLength = 0.0f;
    float extension = 1.0f;
    float stiffness = 770.0f;
    float lengthFactor = 1.0f;
    int32_t active = 1;

    CKiteLine(CKiteNode* a, CKiteNode* b, int32_t ia, int32_t ib);
};

struct CKiteStrongLine : CKiteLine {
    int32_t tag = 0;  // carried and saved; nothing reads it

    CKiteStrongLine(CKiteNode* a, CKiteNode* b, int32_t ia, int32_t ib, int32_t tagValue);
};

struct CKitePolygon {
    CKiteNode* nodes[3] = {};
    int32_t indices[3] = {};
    float edgeRest[3] = {};
    float edgeExtension[3] = {};
    float stiffness = 1860.0f;

    CKitePolygon(CKiteNode* a, CKiteNode* b, CKiteNode* c, int32_t ia, int32_t ib, int32_t ic);
};

struct CKitePulley {
    Vec3 position;
    Vec3 initialPosition;
    Vec3 velocity;
    Vec3 force;
    float mass = 0.0f;
    CKiteNode* nodes[3] = {};  // anchor, then the two ends of the rope over the pulley
    int32_t indices[3] = {};
    float segmentRest[3] = {};
    float segmentExtension[3] = {1.0f, 1.0f, 1.0f};
    float stiffness = 800.0f;

    CKitePulley(const Vec3& pos, CKiteNode* anchor, CKiteNode* end1, CKiteNode* end2,
                int32_t ia, int32_t ib, int32_t ic, float fileMass);
    void addForce(float fx, float fy, float fz);
    bool isFixed() const { return mass == kFixedMass; }
};

// Triangle of the rider (node 0) and the foot points (nodes 3, 4) with the trick rotations.
struct CKiteTrick {
    float edgeExtension[3] = {};
    CKiteNode* nodes[3] = {};
    float edgeRest[3] = {};
    float stiffness = 80.0f;
    Vec3 boardHalfWidth;
    float trickRate1 = 0.0f, trickAngle1 = 0.0f;
    float trickRate2 = 0.0f, trickAngle2 = 0.0f;

    CKiteTrick(CKiteNode* rider, CKiteNode* foot1, CKiteNode* foot2);
};

// Control triangle of the rider (node 0) and the bar ends (nodes 1, 2), the board-end
// links to nodes 34 and 35, and the rider's mode.
struct CKiteControl {
    float edgeExtension[3] = {};
    float legExtension[2] = {};
    CKiteNode* nodes[3] = {};
    CKiteNode* boardEnds[2] = {};
    float edgeRest[3] = {};
    float legRest[2] = {};
    float edgeStiffness = 4980.0f;
    float legStiffness = 2600.0f;
    float steer = 1.0f;
    float power = 1.0f;
    int32_t active = 1;
    int32_t mode = 0;
    int32_t autoAdvance = 0;
    int32_t modeCounter = 0;
    Vec3 passTarget;
    float passState = 0.0f;  // handle-pass state; nothing reads it
    float legPull[2] = {};
    float legPullTarget[2] = {};
    float grab[2] = {};
    float grabTarget[2] = {};

    CKiteControl(CKiteNode* rider, CKiteNode* bar1, CKiteNode* bar2, CKiteNode* board1,
                 CKiteNode* board2);
};

class CKite {
public:
    CKiteNode* nodes[kMaxRecords] = {};
    int32_t nodeCount = 0;
    CKiteLine* lines[kMaxRecords] = {};
    int32_t lineCount = 0;
    CKiteStrongLine* strongLines[kMaxRecords] = {};
    int32_t strongLineCount = 0;
    CKitePolygon* polygons[kMaxRecords] = {};
    int32_t polygonCount = 0;
    CKitePulley* pulleys[kMaxRecords] = {};
    int32_t pulleyCount = 0;
    CKiteTrick* trick = nullptr;
    CKiteControl* control = nullptr;
    int32_t lastReceiveTime = 0;
    int32_t receiveIntervals[4] = {};

    // Reads the default kite file "objects/kite.k".
    CKite();
    // Reads the given kite file (tools and tests).
    explicit CKite(const char* path);
    ~CKite();
    CKite(const CKite&) = delete;
    CKite& operator=(const CKite&) = delete;

    // True when the kite has every slot with a fixed role (37 nodes, 3 lines,
    // 16 strong lines) and so its rider records; only such a kite can be flown.
    bool hasFixedRoles() const;

    // Puts every node and pulley back on its designed position; velocities and forces
    // are kept, so the kite goes on moving as it was.
    void resetShape();
    void setupControlLines(float hookedTrim, bool atStartUp);
    void recomputeRestLengths();
    // Lines 0, 1 and strong lines 0, 3, 4 act while hooked in; line 2 and strong
    // lines 7, 8 while unhooked.
    void applyHookConfiguration(int unhooked);

    // Table walks: slot 0 up to the first empty slot, never past the capacity.
    template <typename F> void forEachNode(F f) const { walk(nodes, f); }
    template <typename F> void forEachLine(F f) const { walk(lines, f); }
    template <typename F> void forEachStrongLine(F f) const { walk(strongLines, f); }
    template <typename F> void forEachPolygon(F f) const { walk(polygons, f); }
    template <typename F> void forEachPulley(F f) const { walk(pulleys, f); }

    // Node in slot i, or null when the slot is empty or out of range.
    CKiteNode* node(int i) const { return i >= 0 && i < kMaxRecords ? nodes[i] : nullptr; }
    CKiteLine* line(int i) const { return i >= 0 && i < kMaxRecords ? lines[i] : nullptr; }
    CKiteStrongLine* strongLine(int i) const {
        return i >= 0 && i < kMaxRecords ? strongLines[i] : nullptr;
    }

private:
    void buildRiderRecords();
    template <typename T, typename F> static void walk(T* const (&table)[kMaxRecords], F& f) {
        for (int i = 0; i < kMaxRecords && table[i]; ++i) f(*table[i], i);
    }
};

// FNV-1a over the bit patterns of every node position, in slot order: equal only for
// bit-identical shapes, so determinism checks compare it.
uint64_t positionHash(const CKite& kite);
