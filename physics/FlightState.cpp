/*
 * Defines the rider's shared flight state with its start values. resetFlightState restores every
 * one of them: grounded, hooked in, zero lean and zero vectors.
 */
#include "physics/FlightState.h"

bool airborne = false;
float maxAcceleration = 0.0f;
float maxHeight = 0.0f;
float heading = 0.0f;
float lean = 0.0f;
Vec3 boardNormal;
Vec3 boardAxis;
Vec3 bodyAxis;
float previousSpinRate = 0.0f;
int unhooked = 0;

void resetFlightState() {
    airborne = false;
    maxAcceleration = 0.0f;
    maxHeight = 0.0f;
    heading = 0.0f;
    lean = 0.0f;
    boardNormal = Vec3{};
    boardAxis = Vec3{};
    bodyAxis = Vec3{};
    previousSpinRate = 0.0f;
    unhooked = 0;
}
