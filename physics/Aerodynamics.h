#pragma once
#include "kite/Kite.h"

// Each panel deflects the air it intercepts: a uniform wind along +x (windSpeed) with an
// updraft of 13 % of its speed, seen from the panel's moving corners.

// Extra speed from the first corner's motion along the kite's chord (node 9 - node 27):
// 0.0021 |f|^3, capped at 294.
float forwardSpeedTerm(const Vec3& cornerVelocity, const Vec3& chord);

// The wind force of one panel; zero for a panel edge-on to the wind, seen edge-on by
// it, with its first two corners at the same x or with no normal z component, and in
// a calm (apparent wind along x below 0.1).
Vec3 panelWindForce(const CKitePolygon& polygon, const Vec3& chord, float wind);

// Adds the panel's wind force to each of its three corners.
void panelAerodynamics(const CKite& kite, CKitePolygon& polygon);
