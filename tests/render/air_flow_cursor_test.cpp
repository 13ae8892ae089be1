#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render/AirFlowCursor.h"

TEST(AirFlowCursor, PlacesSeedsAlongARowAndWrapsBeforeTheVelocityHalf) {
    struct {
        float startX, startRow, count;
        float placedX, placedCount;
        int placedRow;
        float nextX, nextRow;
    } cases[] = {
        {0, 0, 15, 0, 15, 0, 15, 0},
        {100, 3, 15, 100, 15, 3, 0, 4},     // 115 + 15 >= 128: the next seed starts a row
        {110, 7, 15, 110, 15, 7, 0, 8},     // moves to 125, which wraps as well
        {97, 0, 31, 97, 31, 0, 0, 1},       // ends exactly at the half
        {100, 9, 31, 0, 31, 10, 31, 10},    // would reach into the velocities: next row
        {0, 255, 31, 0, 31, 255, 31, 255},
        {120, 255, 15, 0, 15, 0, 15, 0},    // past the last row: back to row 0
        {10, 5, 500, 0, 128, 6, 0, 7},      // never wider than the position half
        {10, 5, 0, 10, 0, 5, 10, 5},
        {10, 5, -4, 10, 0, 5, 10, 5},
    };
    for (const auto& c : cases) {
        CAirFlowCursor cursor{c.startX, c.startRow};
        CSeedPlacement placed = cursor.place(c.count);
        SCOPED_TRACE(::testing::Message() << "x " << c.startX << " row " << c.startRow
                                          << " count " << c.count);
        EXPECT_EQ(placed.x, c.placedX);
        EXPECT_EQ(placed.count, c.placedCount);
        EXPECT_EQ(placed.row, c.placedRow);
        EXPECT_EQ(cursor.cursorX, c.nextX);
        EXPECT_EQ(cursor.cursorRow, c.nextRow);
    }
}

TEST(AirFlowCursor, NotANumberCountTakesNoTexels) {
    CAirFlowCursor cursor{20, 1};
    CSeedPlacement placed = cursor.place(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(placed.count, 0.0f);
    EXPECT_EQ(cursor.cursorX, 20.0f);
}

// The board spray (15) and rider spray (31) alternate for a long time: every seed stays in
// the position half and the rows cycle through the whole field.
TEST(AirFlowCursor, LongMixedSprayStaysInsideThePositionHalfAndCycles) {
    CAirFlowCursor cursor;
    bool sawLastRow = false, cameBack = false;
    int previousRow = 0;
    for (int i = 0; i < 20000; ++i) {
        CSeedPlacement placed = cursor.place(i % 3 == 0 ? 31.0f : 15.0f);
        ASSERT_GE(placed.x, 0.0f);
        ASSERT_LE(placed.x + placed.count, kAirFlowHalf);
        ASSERT_GE(placed.row, 0);
        ASSERT_LT(placed.row, kAirFlowSize);
        if (placed.row == kAirFlowSize - 1) sawLastRow = true;
        if (sawLastRow && previousRow == kAirFlowSize - 1 && placed.row == 0) cameBack = true;
        previousRow = placed.row;
    }
    EXPECT_TRUE(cameBack);
}

TEST(AirFlowCursor, AtMostOneHundredSeedsAFrame) {
    struct {
        int queued, written;
    } cases[] = {{0, 0}, {1, 1}, {99, 99}, {100, 100}, {101, 100}, {5000, 100}, {-3, 0}};
    for (const auto& c : cases) EXPECT_EQ(seedsToWrite(c.queued), c.written) << c.queued;
}
