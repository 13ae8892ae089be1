#include "app/Camera.h"

Vec3 trailCam{0, 50, 0};
Vec3 fixedCam{0, 2, 0};
float fixedZoom = 1.35f;
int headCam = 0;
int kiteCam = 0;
Vec3 eyePosition;

void followRider(float) {}
void trailingCamera() {}
void fixedMoveSide() {}
void fixedMoveDownwind() {}
void fixedMoveUp() {}
void fixedMoveDown() {}
void toggleHeadCam() {}
void toggleKiteCam() {}
void fixedNudge(Arrow) {}
void fixedZoomDrag(int) {}
void resetCameraState() {}
