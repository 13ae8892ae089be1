#pragma once
#include "kite/Kite.h"

// Semi-implicit Euler with a tiny velocity damping and a per-component acceleration
// clamp; one integration per step, no substeps.
constexpr float kTimeStep = 0.0016f;
constexpr float kGravityFactor = 56.0f;
constexpr float kAccelerationLimit = 72000.0f;

// Gravity on every free node and pulley, written straight into the accumulators.
void applyGravity(CKite& kite);

// A component whose size per mass exceeds the limit becomes mass x limit with its sign.
void clampAcceleration(Vec3& force, float mass);

// Velocity update of node `index` from its accumulated force; the rider, the feet and
// the board-normal point have extra rules. Clears the force.
void integrateVelocity(CKite& kite, CKiteNode& node, int index);
void integratePulley(CKitePulley& pulley);

// Direction of a horizontal velocity, folded into (-pi/2, pi/2]: travel along -z
// reads as 0, not pi.
float foldedHeading(const Vec3& velocity);

// Position update, then the surface and placement rules of the rider and the board.
void moveNode(CKite& kite, CKiteNode& node, int index);
