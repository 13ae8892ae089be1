#pragma once
#include "kite/Kite.h"

// Every spring of the kite system follows one law: its strength depends on whether its
// extension grows or shrinks in size since the last evaluation, which damps oscillation
// without any velocity term.
struct CSpringFactors {
    float growing;    // |extension| larger than last time
    float shrinking;  // |extension| smaller than last time
    float equal;      // unchanged
};

// Lines, strong lines and panel edges.
constexpr CSpringFactors kLineFactors{2.2222223f, 0.45f, 1.0f};
// Control-triangle sides and legs: they relax more slowly (sqrt of 0.45).
extern const CSpringFactors kTetherFactors;

// The common law for a spring of `length` against `rest`: picks the factor by comparing
// the new extension with `remembered`, stores the new extension there and returns the
// scale s that multiplies the (unnormalised) vector from end A to end B. Zero length
// gives 0.
float springScale(float length, float rest, float stiffness, float& remembered,
                  const CSpringFactors& factors);

// End A receives s * d, end B receives -s * d (d = B - A).
void applySpring(CKiteNode& a, CKiteNode& b, const Vec3& d, float s);

// Force phases of the step, one record each.
void lineForce(CKiteLine& line);  // a rope: pushes with a thousandth of its pull
void strongLineForce(CKiteStrongLine& line);
void panelEdgeForce(CKitePolygon& polygon);
void pulleyForce(CKitePulley& pulley);

// The control record: the triangle of rider and bar ends, then the rider's mode logic
// and activation smoothing, then the two leg springs to the board ends.
void controlForce(CKite& kite, CKiteControl& control);
void controlTriangleForce(CKiteControl& control);
void legSpringForce(CKiteControl& control);
