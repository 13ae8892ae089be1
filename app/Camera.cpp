#include "app/Camera.h"

Vec3 trailCam{0, 50, 0};
Vec3 fixedCam{0, 2, 0};
float fixedZoom = 1.35f;
int headCam = 0;
int kiteCam = 0;
Vec3 eyePosition;

void followRider(float) {}
void resetCameraState() {}
