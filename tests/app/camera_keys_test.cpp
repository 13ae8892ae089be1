/*
 * Drives the camera through key commands, arrow special keys and mouse drags, checking the camera
 * globals each one changes.
 */
#include <gtest/gtest.h>

#include "app/Camera.h"
#include "app/Commands.h"
#include "support/CommandFixture.h"

using CameraKeys = CommandTest;

TEST_F(CameraKeys, KeysSwitchAndMoveTheCameras) {
    useSmallKite();
    runCommand('a');
    EXPECT_EQ(headCam, 1);
    runCommand('e');
    EXPECT_EQ(kiteCam, 1);
    EXPECT_EQ(headCam, 0);

    runCommand('b');
    EXPECT_NE(fixedCam.x, 0.0f);  // the fixed camera is on
    float height = fixedCam.y;
    runCommand('y');
    // 'y' raises the fixed camera by one unit and 'h' lowers it back.
    EXPECT_FLOAT_EQ(fixedCam.y, height + 1.0f);
    runCommand('h');
    EXPECT_FLOAT_EQ(fixedCam.y, height);

    // 'v' turns the fixed camera off; 'c' then leaves it on again.
    runCommand('v');
    EXPECT_EQ(fixedCam.x, 0.0f);  // back to the trailing camera
    runCommand('c');
    EXPECT_NE(fixedCam.x, 0.0f);
}

TEST_F(CameraKeys, ArrowKeysNudgeTheFixedCameraAndOthersDoNothing) {
    useSmallKite();
    runCommand('b');
    const Vec3 start = fixedCam;
    struct Case {
        int key;
        Vec3 offset;
    };
    // Keys 1, 104 and 99 are not arrows and must leave the fixed camera where it was.
    const Case cases[] = {{kArrowKeyLeft, {0, 0, -1}}, {kArrowKeyRight, {0, 0, 1}},
                          {kArrowKeyUp, {1, 0, 0}},    {kArrowKeyDown, {-1, 0, 0}},
                          {1, {0, 0, 0}},              {104, {0, 0, 0}},
                          {99, {0, 0, 0}}};
    for (const Case& c : cases) {
        fixedCam = start;
        onSpecialKey(c.key);
        EXPECT_EQ(fixedCam, start + c.offset) << c.key;
    }
}

TEST_F(CameraKeys, DraggingSetsTheFixedZoomFromTheHeightOnly) {
    // Height 400 gives 0.5 at x 900 and at x 0 alike.
    onMouseDrag(900, 400);
    EXPECT_FLOAT_EQ(fixedZoom, 0.5f);
    onMouseDrag(0, 400);
    EXPECT_FLOAT_EQ(fixedZoom, 0.5f);
}
