#include "physics/RiderWater.h"

#include <cmath>

#include "physics/FlightState.h"
#include "physics/Spray.h"
#include "physics/Tricks.h"
#include "render/World.h"

namespace {
constexpr float kRiderLift = 0.5f;       // node 0 above the board
constexpr float kBoardDrop = 3.3f;       // node 0 down to the board and the feet
constexpr float kHalfBoard = 1.1f;
constexpr float kContactHeight = 0.1f;   // any node rests this high above the surface
constexpr float kWaterDragHeight = 0.7f; // kite parts this close drag on the surface

float groundUnder(const CKiteNode& n) { return GroundHeight(n.position.x, n.position.z); }

void scaleHorizontal(Vec3& v, float factor) {
    v.x *= factor;
    v.z *= factor;
}

// Nodes the surface does not slow: the rider, the bar ends, the feet and the board ends.
bool dragsOnSurface(int index) {
    using namespace KiteSlots;
    return index != rider && index != barEnd1 && index != barEnd2 && index != foot1 &&
           index != foot2 && index != boardEnd1 && index != boardEnd2;
}

// Horizontal velocity turned by `angle` in the x-z plane.
Vec3 turned(const Vec3& v, float angle) {
    return {v.x * std::cos(angle) - v.z * std::sin(angle), 0.0f,
            v.x * std::sin(angle) + v.z * std::cos(angle)};
}

void riderContact(CKiteNode& n) {
    Vec3& v = n.velocity;
    float h = groundUnder(n);
    if (h + standingHeight(lean) > n.position.y && !airborne) {
        v.y = 0.14f * std::fabs(v.y);  // a small bounce upwards
        n.position.y = h + standingHeight(lean);
        if (h > kLandForRiding) scaleHorizontal(v, 0.8f);
    }
    h = groundUnder(n);
    if (h + 0.4f > n.position.y) scaleHorizontal(v, 0.9f);
}

void bottomContact(CKiteNode& n, int index) {
    Vec3& v = n.velocity;
    float h = groundUnder(n);
    if (!(n.position.y < h + kContactHeight)) return;
    if (index != KiteSlots::rider) {
        v.y = 0.24f * std::fabs(v.y);
        n.position.y = h + kContactHeight;
        return;
    }
    // The rider sinks in softly and is pushed back up.
    v.y = v.y + (h + kContactHeight - n.position.y) * 0.1f - 0.02f * v.y;
    scaleHorizontal(v, 0.99f);
    if (h < kLandForRiding) emitRiderSpray(n);
    if (h > kLandForRiding) n.position.y = h + kContactHeight;
}

void placeFeet(const CKite& kite, CKiteNode& node, int index) {
    CRotation r = trickRotation(*kite.trick);
    Vec3 y = r.apply(Vec3{0.0f, 1.0f, 0.0f}), z = r.apply(Vec3{0.0f, 0.0f, 1.0f});
    float side = index == KiteSlots::foot1 ? -kHalfBoard : kHalfBoard;
    node.position = kite.nodes[KiteSlots::rider]->position - y * kBoardDrop + z * side;
}

// On the water the board lies along the direction of travel below the leaning rider.
void placeBoardEnd(const CKite& kite, CKiteNode& node, int index) {
    const CKiteNode& rider = *kite.nodes[KiteSlots::rider];
    float side = index == KiteSlots::boardEnd1 ? -kHalfBoard : kHalfBoard;
    node.position = rider.position + Vec3{side * std::sin(heading) + kBoardDrop * std::sin(lean),
                                          -kBoardDrop * std::cos(lean), side * std::cos(heading)};
    node.velocity = rider.velocity + Vec3{0.000001f, 0.000001f, 0.000001f};
}

void placeNormalPoint(const CKite& kite, CKiteNode& node) {
    using namespace KiteSlots;
    const Vec3& p0 = kite.nodes[rider]->position;
    const Vec3& p34 = kite.nodes[boardEnd1]->position;
    const Vec3& p35 = kite.nodes[boardEnd2]->position;
    boardNormal = normalized(cross(p35 - p34, p0 - p34));
    node.position = p0 + boardNormal;
}
}  // namespace

float standingHeight(float leanAngle) { return kBoardDrop * std::cos(leanAngle) + kRiderLift; }

void surfaceContact(CKiteNode& node, int index) {
    if (index == KiteSlots::rider) riderContact(node);
    bottomContact(node, index);
    if (dragsOnSurface(index) && groundUnder(node) + kWaterDragHeight > node.position.y)
        scaleHorizontal(node.velocity, 0.8f);
}

void placeRiderNode(const CKite& kite, CKiteNode& node, int index) {
    using namespace KiteSlots;
    if (index == foot1 || index == foot2)
        placeFeet(kite, node, index);
    else if ((index == boardEnd1 || index == boardEnd2) && !airborne)
        placeBoardEnd(kite, node, index);
    else if (index == boardNormalPoint)
        placeNormalPoint(kite, node);
}

void footDrag(const CKite& kite) {
    using namespace KiteSlots;
    CKiteNode& rider = *kite.nodes[KiteSlots::rider];
    float h = groundUnder(rider);
    if (h + 2.0f > kite.nodes[foot1]->position.y || h + 2.0f > kite.nodes[foot2]->position.y) {
        rider.velocity.x = (rider.velocity.x + 0.000001f) * 0.997f;
        rider.velocity.z += 0.000001f;
    }
}

void emitBoardSpray(const CKite& kite) {
    if (!sprayHasRoom()) return;
    const CKiteNode& end1 = *kite.nodes[KiteSlots::boardEnd1];
    const CKiteNode& end2 = *kite.nodes[KiteSlots::boardEnd2];
    float s = std::sin(lean);
    const Vec3& n = boardNormal;
    Vec3 v{end1.velocity.x + 0.000001f - 5.0f * s * n.x, -15.0f * s * n.y,
           float((end1.velocity.z + 0.000001f) * 1.0204081632653061) - 10.0f * s * n.z};
    emitSpray(end1.position, end2.position, v, v * 0.4f, 15);
}

void emitRiderSpray(const CKiteNode& rider) {
    const Vec3& v = rider.velocity;
    // The pool holds at most kSprayCapacity records, so more rounds could never emit.
    float speedShare = (std::fabs(v.x) + std::fabs(v.z)) * 0.14285715f;
    int rounds = speedShare < float(kSprayCapacity) ? int(speedShare) : kSprayCapacity;
    // One fast jet turned 0.4 rad one way and one slow jet turned 0.4 rad the other.
    Vec3 fast = turned(v, -0.4f), slow = turned(v, 0.4f);
    Vec3 start{1.8f * fast.x, std::fabs(v.y), 1.1f * fast.z};
    Vec3 end{0.4f * slow.x, 0.1f * std::fabs(v.y), 1.1f * slow.z};
    for (int i = 0; i < rounds && sprayHasRoom(); ++i)
        emitSpray(rider.position, rider.position, start, end, 31);
}
