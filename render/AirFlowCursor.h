#pragma once

// Where seeds go in the air-flow field. The field is an N x N texture: the left half holds
// particle positions, the right half their velocities, texel for texel. A seed of count
// particles takes count neighbouring texels of one row in each half; the cursor then moves
// on, so new particles overwrite the oldest ones row by row, cycling through the field.

constexpr int kAirFlowSize = 256;             // N
constexpr int kAirFlowHalf = kAirFlowSize / 2;
constexpr int kMaxSeedsPerFrame = 100;        // seeds past this in one frame are dropped
constexpr int kSeedRecordFloats = 17;         // four RGBA colours and the count

struct CSeedPlacement {
    float x;      // first texel column in the position half
    float count;  // texels taken
    int row;      // texel row from the bottom
};

struct CAirFlowCursor {
    float cursorX = 0.0f;
    float cursorRow = 0.0f;

    // Places one seed and advances. A seed that would reach into the velocity half starts
    // on the next row instead, and no seed is wider than the position half.
    CSeedPlacement place(float count);
};

// The number of queued seeds that a frame writes: at most kMaxSeedsPerFrame.
int seedsToWrite(int recordCount);
