#pragma once
#include "kite/Kite.h"
#include "physics/Rotation.h"

// Rider modes of the control record: a handle pass runs 1 -> 2 -> 0; 3 is the bar let go.
namespace RiderMode {
constexpr int riding = 0, holdingSecondEnd = 1, holdingFirstEnd = 2, barLetGo = 3;
}

// Flip rate set by the flip keys, radians per second.
constexpr float kFlipRate = 3.75f;

// The mode logic of the handle pass (switches strong lines 9, 10, 14 and 15 and moves
// the mode on), run by controlForce between the triangle and the legs.
void updateRiderMode(CKite& kite, CKiteControl& control);

// passTarget follows the held bar end's vector v mirrored across the plane
// perpendicular to the board axis, its body component shortened by 1 / 1.2.
void updatePassTarget(CKiteControl& control, const Vec3& v, const Vec3& riderBodyAxis);

// Unit vector from the board ends' midpoint to the rider (the rider pose's body axis).
Vec3 riderBodyAxis(const CKite& kite);

// Leg-pull and grab activations follow their fading targets; any mode but riding
// clears the targets.
void smoothActivations(CKiteControl& control);

// While a handle pass runs, turns rider and board about the body axis (forces on nodes
// 0, 34 and 35 that act in the next step). `normalPoint` is node 36 with the force
// accumulated on it so far this step.
void spinController(CKite& kite, const CKiteNode& normalPoint);

// Advances the trick rotations; a rotation past 6 radians is over.
void advanceTrick(CKiteTrick& trick);

// The rotation of the foot points about the rider: a 30-degree turn about the vertical
// for a negative flip, then the flip angle about a tilted axis.
CRotation trickRotation(const CKiteTrick& trick);
