#include "kite/BarPose.h"

#include <cmath>

#include "kite/Kite.h"
#include "physics/FlightState.h"
#include "physics/Tricks.h"

namespace {

// Forearm plus upper arm: both 0.4 of the reach sqrt(7.34).
const float kArmLength = static_cast<float>(0.8 * std::sqrt(7.34));

Vec3 handPosition(const Vec3& target, const Vec3& boardEnd, float legPull) {
    // A grab draws the hand from the bar towards the board end.
    return target * (1.0f - legPull) + boardEnd * legPull;
}

// The elbow bends out from the middle of rider and hand along the board axis, far enough
// for two equal arm segments; a hand out of reach leaves the arm straight.
Vec3 elbowPosition(const Vec3& rider, const Vec3& hand, float side) {
    float d = distance(rider, hand);
    float k = d < kArmLength ? 0.5f * std::sqrt(kArmLength * kArmLength - d * d) : 0.0f;
    return (rider + hand) * 0.5f + side * k * boardAxis;
}

}  // namespace

void updateDrawnPassTarget(CKite& kite) {
    using namespace KiteSlots;
    CKiteControl* control = kite.control;
    if (!control || (control->mode != 1 && control->mode != 2)) return;
    const Vec3 r = kite.nodes[rider]->position;
    const Vec3 held = kite.nodes[control->mode == 1 ? barEnd2 : barEnd1]->position;
    updatePassTarget(*control, held - r, bodyAxis);
}

void placeHandsAndElbows(const CKite& kite, Vec3 joints[12]) {
    using namespace KiteSlots;
    const CKiteControl& c = *kite.control;
    const Vec3 r = kite.nodes[rider]->position;
    const Vec3 free = r + c.passTarget;
    // Mode 1 frees the first hand, mode 2 the second, mode 3 both.
    Vec3 target1 = (c.mode == 1 || c.mode == 3) ? free : kite.nodes[barEnd1]->position;
    Vec3 target2 = (c.mode == 2 || c.mode == 3) ? free : kite.nodes[barEnd2]->position;
    joints[5] = handPosition(target1, kite.nodes[boardEnd1]->position, c.legPull[0]);
    joints[7] = elbowPosition(r, joints[5], -1.0f);
    joints[6] = handPosition(target2, kite.nodes[boardEnd2]->position, c.legPull[1]);
    joints[8] = elbowPosition(r, joints[6], 1.0f);
}

void barTubeAxes(const Vec3& b1, const Vec3& b2, Vec3& v1, Vec3& v2) {
    Vec3 d = b2 - b1;
    Vec3 across = cross(d, Vec3{0.0f, 0.0f, 1.0f});
    // A bar held exactly across the wind (along z), as on a straight run, has no ring
    // around the z reference; the vertical one gives it its tube instead of none.
    if (lengthSquared(across) == 0.0f) across = cross(d, Vec3{0.0f, 1.0f, 0.0f});
    v1 = normalized(across) * kBarTubeRadius;
    v2 = normalized(cross(d, across)) * kBarTubeRadius;
}
