#pragma once
#include "kite/Vec3.h"

// Spray the board and the rider throw into the air-flow field. The simulation fills
// records; the air-flow update seeds particles from them and empties the pool once per
// drawn frame.
constexpr int kSprayCapacity = 100;
constexpr int kSprayRecordFloats = 17;

// One record: start point (x, y, z, 1), end point (x, y, z, 1), start velocity
// (x, y, z, 1), end velocity (x, y, z, 1) and the particle count, all as floats.
struct CSprayPool {
    float records[kSprayCapacity][kSprayRecordFloats] = {};
    int recordCount = 0;
};

extern CSprayPool sprayPool;

// True while spray may be emitted: the advanced render targets are there to show it
// and the pool has room for another record.
bool sprayHasRoom();

// Fills the next free record and advances recordCount. The points and the velocities'
// z components get a small random jitter and the velocities' y components 1 extra.
// A full pool drops the record.
void emitSpray(const Vec3& start, const Vec3& end, const Vec3& startVelocity,
               const Vec3& endVelocity, int count);

void resetSpray();
