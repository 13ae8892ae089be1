#pragma once
#include "kite/Vec3.h"

class CKite;

// Camera state of the main window. Reset with resetCameraState() (tests).
extern Vec3 trailCam;     // trailing camera point; the eye sits 4 above it
extern Vec3 fixedCam;     // fixed camera point (x == 0: off); the eye sits 10 above it
extern float fixedZoom;   // frustum half-size while the fixed camera is on
extern int headCam;
extern int kiteCam;
extern Vec3 eyePosition;  // eye point of the current frame

// Frustum half-size of every camera except the zoomed fixed one.
constexpr float kDefaultFrustum = 1.4f;

// One camera placement: the three vectors of a look-at.
struct CCameraView {
    Vec3 eye;
    Vec3 centre;
    Vec3 up{0.0f, 1.0f, 0.0f};
};

// The camera for this frame, chosen from the state in priority order: kite camera,
// fixed camera, head camera (riding or in a trick), trailing camera. A kite without
// the rider nodes is looked at as if they all stood at the origin.
CCameraView cameraView(const CKite* kite);

// The trailing camera's pursuit of localKite's rider, weight simSpeed, once per timer tick.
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

// The commands that change the frustum reach the GL layer through this hook (the GL
// layer installs resetProjection); without one they only change the camera state.
using ProjectionHook = void (*)(float halfSize);
void setProjectionHook(ProjectionHook hook);

// Start values of all camera state; also removes the projection hook.
void resetCameraState();
