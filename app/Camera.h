#pragma once
#include "kite/Vec3.h"

// Camera state of the main window.
extern Vec3 trailCam;     // trailing camera point; the eye sits 4 above it
extern Vec3 fixedCam;     // fixed camera point (x == 0: off); the eye sits 10 above it
extern float fixedZoom;   // frustum half-size while the fixed camera is on
extern int headCam;
extern int kiteCam;
extern Vec3 eyePosition;  // eye point of the current frame

// The trailing camera's pursuit of the rider, weight simSpeed, once per timer tick.
void followRider(float weight);

// Camera commands (keys v, c, b, y, h, a, e, the arrow keys and the zoom drag).
void trailingCamera();
void fixedMoveSide();
void fixedMoveDownwind();
void fixedMoveUp();
void fixedMoveDown();
void toggleHeadCam();
void toggleKiteCam();
enum class Arrow { Left, Up, Right, Down };
void fixedNudge(Arrow arrow);
void fixedZoomDrag(int y);

void resetCameraState();
