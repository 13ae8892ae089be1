/*
 * Hands out texel spans for seeds row by row in the position half, wrapping from the last row back
 * to row 0, and caps how many seeds one frame writes.
 */
#include "render/AirFlowCursor.h"

namespace {

void nextRow(CAirFlowCursor& c) {
    c.cursorX = 0.0f;
    c.cursorRow += 1.0f;
    if (c.cursorRow >= kAirFlowSize) c.cursorRow = 0.0f;
}

}  // namespace

CSeedPlacement CAirFlowCursor::place(float count) {
    if (!(count > 0.0f)) count = 0.0f;  // also NaN
    if (count > kAirFlowHalf) count = kAirFlowHalf;
    // Positions written past the half would land on other particles' velocities.
    if (cursorX + count > kAirFlowHalf) nextRow(*this);
    CSeedPlacement placed{cursorX, count, static_cast<int>(cursorRow)};
    cursorX += count;
    // Moves on early when a second seed of the same size would not fit: count 40 at cursorX 80
    // leaves cursorX 120, and 120 + 40 >= 128 starts the next row.
    if (cursorX + count >= kAirFlowHalf) nextRow(*this);
    return placed;
}

int seedsToWrite(int recordCount) {
    if (recordCount < 0) return 0;
    return recordCount < kMaxSeedsPerFrame ? recordCount : kMaxSeedsPerFrame;
}
