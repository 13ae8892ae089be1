#include "physics/RiderCommands.h"

#include <cmath>

#include "app/Globals.h"
#include "kite/Kite.h"
#include "physics/FlightState.h"
#include "physics/Simulation.h"
#include "physics/Tricks.h"
#include "render/World.h"

namespace {
constexpr float kNudge = 0.000001f;
constexpr float kEdgeTurn = 0.088f;  // radians upwind per progressive-edge command

// The local kite when a command can act on it, else null.
CKite* flyingKite() { return canStepKite(localKite) ? localKite : nullptr; }

float groundUnder(const CKiteNode& n) { return GroundHeight(n.position.x, n.position.z); }

// Sets the leg-pull target to one board end and returns the side index (0 or 1), or -1
// for a side that does not exist.
int pullLeg(CKiteControl& c, int side) {
    if (side != 0 && side != 1) return -1;
    c.legPullTarget[0] = side == 0 ? 1.0f : 0.0f;
    c.legPullTarget[1] = side == 1 ? 1.0f : 0.0f;
    return side;
}
}  // namespace

void jumpAction() {
    CKite* kite = flyingKite();
    if (!kite || airborne) return;
    const CKiteNode& foot = *kite->nodes[KiteSlots::foot1];
    if (!(foot.position.y < groundUnder(foot) + 2.4f)) return;
    // The height comes from the kite's pull once the rider is off the surface.
    CKiteNode& rider = *kite->nodes[KiteSlots::rider];
    rider.position.y += 0.5f;
    rider.velocity.y = 0.2f;
    rider.velocity.z = (rider.velocity.z + kNudge) * 0.8f;
}

void edgeAction() {
    CKite* kite = flyingKite();
    if (!kite || airborne) return;
    const CKiteNode& foot = *kite->nodes[KiteSlots::foot1];
    if (!(groundUnder(foot) + 3.1f > foot.position.y)) return;
    // Edging bleeds off downwind speed and lowers the rider slightly.
    CKiteNode& rider = *kite->nodes[KiteSlots::rider];
    Vec3& v = rider.velocity;
    v.y = (v.y + kNudge) * 0.6f;
    rider.position.y = 0.9f * rider.position.y + 0.1f * (groundUnder(rider) + 3.74f * std::cos(lean));
    v.x = (v.x + kNudge) * 0.6f;
}

void progressiveEdgeAction() {
    CKite* kite = flyingKite();
    if (!kite || airborne) return;
    Vec3& v = kite->nodes[KiteSlots::rider]->velocity;
    float e = v.x + kNudge, g = v.z + kNudge;
    // Turns the horizontal velocity upwind (towards -x) whichever way the rider travels;
    // the sign of g is taken with copysign so that g == 0 cannot divide by zero.
    float travel = std::copysign(1.0f, g);
    v.y = v.y + kNudge + 0.057f * std::fabs(e);
    v.x = e * std::cos(kEdgeTurn) - std::fabs(g) * std::sin(kEdgeTurn);
    v.z = e * travel * std::sin(kEdgeTurn) + g * std::cos(kEdgeTurn);
}

void flipCommand(int direction) {
    CKite* kite = flyingKite();
    if (!kite || !airborne) return;
    kite->trick->trickRate1 = direction < 0 ? -kFlipRate : kFlipRate;
}

void handlePassCommand() {
    CKite* kite = flyingKite();
    if (!kite) return;
    CKiteControl& c = *kite->control;
    if (c.mode == RiderMode::riding) {
        c.mode = RiderMode::holdingSecondEnd;
        c.autoAdvance = 1;
        c.modeCounter = 0;
    }
    unhooked = 1;
    kite->applyHookConfiguration(1);
}

void tuckCommand(int side) {
    CKite* kite = flyingKite();
    if (!kite || !airborne) return;
    pullLeg(*kite->control, side);
}

void grabCommand(int side) {
    CKite* kite = flyingKite();
    if (!kite || !airborne) return;
    CKiteControl& c = *kite->control;
    if (pullLeg(c, side) < 0) return;
    // The hand reaches the pulled board end once the leg is well drawn in, and leaves
    // the other one.
    int other = 1 - side;
    if (c.legPull[side] > 0.7f) c.grabTarget[side] = 1.0f;
    if (c.legPull[other] > 0.7f) c.grabTarget[other] = 0.0f;
}
