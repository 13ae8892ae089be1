/*
 * Decides each step whether the local rider is airborne. While he is in the air, the shared maxima
 * are reported and cleared when he comes down, and the flag clears only when he stands upright
 * over the board.
 */
#include "physics/Airborne.h"

#include <cmath>
#include <cstdio>

#include "physics/FlightState.h"
#include "render/World.h"

namespace {
constexpr float kLandForAirborne = 9.65f;

bool leavesSurface(const CKiteNode& rider, float h) {
    // Leaves when at or above the lean-dependent height over the surface (also when that
    // comparison involves NaN), when falling at 15 or faster, or when the ground is 9.65 or
    // higher.
    return !(rider.position.y < h + 1.3f + 3.6f * std::cos(lean)) ||
           rider.velocity.y + 0.000001f <= -15.0f || h >= kLandForAirborne;
}

void reportJump() {
    if (maxHeight > 8.0f)
        std::printf("max acceleration: %f G, max height %f m\n",
                    double(maxAcceleration * 0.033333335f), double(maxHeight * 0.5f));
    // Cleared even when nothing was printed, so each jump starts from zero.
    maxAcceleration = 0.0f;
    maxHeight = 0.0f;
}
}  // namespace

void updateAirborne(const CKite& kite) {
    using namespace KiteSlots;
    const CKiteNode& rider = *kite.nodes[KiteSlots::rider];
    float h = GroundHeight(rider.position.x, rider.position.z);
    if (leavesSurface(rider, h)) {
        airborne = true;
    } else if (airborne) {
        reportJump();
        // Only a rider standing upright above the board rides on; a crouched landing
        // stays airborne until he straightens up.
        float boardMid = 0.5f * kite.nodes[boardEnd1]->position.y + 0.5f * kite.nodes[boardEnd2]->position.y;
        if (rider.position.y - boardMid > 1.1f) airborne = false;
    }
}
