#include "app/Camera.h"

#include <algorithm>

#include "app/Globals.h"
#include "kite/Kite.h"
#include "physics/FlightState.h"
#include "render/World.h"

Vec3 trailCam{0, 50, 0};
Vec3 fixedCam{0, 2, 0};
float fixedZoom = 1.35f;
int headCam = 0;
int kiteCam = 0;
Vec3 eyePosition;

namespace {

ProjectionHook projectionHook = nullptr;

void resetProjectionTo(float halfSize) {
    if (projectionHook) projectionHook(halfSize);
}

Vec3 nodePosition(const CKite* kite, int slot) {
    const CKiteNode* n = kite ? kite->node(slot) : nullptr;
    return n ? n->position : Vec3{};
}

// Sideways speed of the rider; the tiny bias makes a rider at rest count as moving to +z.
float riderDriftZ(const CKite* kite) {
    const CKiteNode* n = kite ? kite->node(KiteSlots::rider) : nullptr;
    return (n ? n->velocity.z : 0.0f) + 0.000001f;
}

bool riderInTrick(const CKite* kite) {
    if (!kite) return false;
    bool handlePass = kite->control && kite->control->mode != 0;
    bool rotating = kite->trick && kite->trick->trickAngle1 != 0.0f;
    return handlePass || rotating;
}

bool fixedCameraOn() { return fixedCam.x != 0.0f; }

void switchFixedCameraOff() {
    fixedCam.x = 0.0f;
    fixedCam.z = 0.0f;
    resetProjectionTo(kDefaultFrustum);
}

// 'b' and 'c' move the trailing point and hand its x and z to the fixed camera.
void handTrailingPointToFixed() {
    fixedCam.x = trailCam.x;
    fixedCam.z = trailCam.z;
    resetProjectionTo(fixedZoom);
}

}  // namespace

CCameraView cameraView(const CKite* kite) {
    using namespace KiteSlots;
    const Vec3 n0 = nodePosition(kite, rider);
    const Vec3 n9 = nodePosition(kite, leadingEdgeMiddle);
    CCameraView view;
    if (kiteCam == 1) {
        view.eye = n9;
        view.centre = n0;
        view.up = n9 - nodePosition(kite, trailingEdgeMiddle);
    } else if (fixedCameraOn()) {
        view.eye = {fixedCam.x, fixedCam.y + 10.0f, fixedCam.z};
        view.centre = n0;
    } else if (headCam == 1 && !riderInTrick(kite)) {
        view.eye = {n0.x + 1.5f, n0.y + 2.0f, n0.z};
        view.centre = {n9.x, n0.y + 0.3f * (n9.y - n0.y),
                       n0.z + 0.1f * riderDriftZ(kite) + 0.4f * (n9.z - n0.z)};
    } else if (headCam == 1) {
        // In a trick the view turns with the rider: behind the board normal, body up.
        view.eye = n0 - 1.5f * boardNormal + Vec3{0.0f, 2.0f, 0.0f};
        view.centre = view.eye - boardNormal;
        view.up = bodyAxis;
    } else {
        view.eye = {trailCam.x, trailCam.y + 4.0f, trailCam.z};
        // Looks a little below the rider and a little towards the kite (10/21 up, 1/3 across).
        view.centre = {n9.x, static_cast<float>(n0.y - 3.0 + 0.47619047619047616 * (n9.y - n0.y)),
                       n0.z + 0.33333334f * (n9.z - n0.z)};
    }
    return view;
}

void followRider(float weight) {
    const CKiteNode* n = localKite ? localKite->node(KiteSlots::rider) : nullptr;
    if (!n) return;
    const Vec3 r = n->position;
    // Settles 14.9 upwind of the rider, at its height and its z (the z gain the fastest).
    trailCam.x += weight * (r.x + 0.1f - trailCam.x - 15.0f) * 0.003f;
    trailCam.y += weight * (r.y - trailCam.y) * 0.005f;
    trailCam.z += weight * (r.z - trailCam.z) * 0.016f;
}

void trailingCamera() {
    // The pursuit continues from where the fixed camera stood, raised to its eye height.
    if (fixedCameraOn()) trailCam = {fixedCam.x, fixedCam.y + 10.0f, fixedCam.z};
    switchFixedCameraOff();
}

void fixedMoveSide() {
    trailCam.z += riderDriftZ(localKite) < 0.0f ? -100.0f : 100.0f;
    trailCam.x += 4.0f;
    handTrailingPointToFixed();
}

void fixedMoveDownwind() {
    trailCam.x += 100.0f;
    trailCam.z -= 10.0f;
    handTrailingPointToFixed();
}

void fixedMoveUp() {
    fixedCam.y += 1.0f;
    trailCam.y += 1.0f;
}

void fixedMoveDown() {
    if (fixedCam.y <= GroundHeight(fixedCam.x, fixedCam.z) - 8.0f) return;
    fixedCam.y -= 1.0f;
    trailCam.y -= 1.0f;
}

void toggleHeadCam() {
    headCam = 1 - headCam;
    if (headCam == 1) kiteCam = 0;
    switchFixedCameraOff();
}

void toggleKiteCam() {
    kiteCam = 1 - kiteCam;
    if (kiteCam == 1) headCam = 0;
    switchFixedCameraOff();
}

void fixedNudge(Arrow arrow) {
    if (!fixedCameraOn()) return;
    switch (arrow) {
        case Arrow::Left: fixedCam.z -= 1.0f; trailCam.z -= 1.0f; break;
        case Arrow::Right: fixedCam.z += 1.0f; trailCam.z += 1.0f; break;
        case Arrow::Up: fixedCam.x += 1.0f; trailCam.x += 1.0f; break;
        case Arrow::Down: fixedCam.x -= 1.0f; trailCam.x -= 1.0f; break;
    }
}

void fixedZoomDrag(int y) {
    // Kept even while the fixed camera is off: it takes effect at the next 'b' or 'c'.
    // In floating point: a drag far outside the window must not overflow the sum.
    fixedZoom = std::max((static_cast<float>(y) + 100.0f) * 0.001f, 0.01f);
    if (fixedCameraOn()) resetProjectionTo(fixedZoom);
}

void setProjectionHook(ProjectionHook hook) { projectionHook = hook; }

void resetCameraState() {
    trailCam = {0, 50, 0};
    fixedCam = {0, 2, 0};
    fixedZoom = 1.35f;
    headCam = 0;
    kiteCam = 0;
    eyePosition = {};
    projectionHook = nullptr;
}
