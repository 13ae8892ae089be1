#include "physics/Spray.h"

#include <cstdlib>

#include "app/Globals.h"

CSprayPool sprayPool;

namespace {
// A spread of +-0.05 in steps of 0.005.
float jitter() { return float(std::rand() % 20 - 10) * 0.005f; }
}  // namespace

bool sprayHasRoom() { return advancedRenderTargets && sprayPool.recordCount < kSprayCapacity; }

void emitSpray(const Vec3& start, const Vec3& end, const Vec3& startVelocity,
               const Vec3& endVelocity, int count) {
    if (sprayPool.recordCount < 0 || sprayPool.recordCount >= kSprayCapacity) return;
    float* r = sprayPool.records[sprayPool.recordCount];
    // The jitters are drawn in this order: start x, y, z, end x, y, z, then the two z
    // velocities.
    r[0] = start.x + jitter();
    r[1] = start.y + jitter();
    r[2] = start.z + jitter();
    r[3] = 1.0f;
    r[4] = end.x + jitter();
    r[5] = end.y + jitter();
    r[6] = end.z + jitter();
    r[7] = 1.0f;
    r[8] = startVelocity.x;
    r[9] = startVelocity.y + 1.0f;
    r[10] = startVelocity.z + jitter();
    r[11] = 1.0f;
    r[12] = endVelocity.x;
    r[13] = endVelocity.y + 1.0f;
    r[14] = endVelocity.z + jitter();
    r[15] = 1.0f;
    r[16] = float(count);
    ++sprayPool.recordCount;
}

void resetSpray() { sprayPool = CSprayPool{}; }
