#pragma once
#include "kite/Vec3.h"

// State of the local rider's flight, owned by the simulation step. Reset with
// resetFlightState() (tests, tools).
extern bool airborne;
extern float maxAcceleration;
extern float maxHeight;
extern float heading;  // direction of node 0's horizontal velocity, in (-pi/2, pi/2]
extern float lean;     // rider lean against the kite's pull
extern Vec3 boardNormal;  // unit normal of the rider-board triangle
extern Vec3 boardAxis;    // unit vector from board end 34 to board end 35
extern Vec3 bodyAxis;     // unit vector from the board ends' midpoint to node 0 (rider pose)
extern float previousSpinRate;
extern int unhooked;  // 0 hooked in (start), 1 unhooked

void resetFlightState();
