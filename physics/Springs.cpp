#include "physics/Springs.h"

#include <cmath>

#include "physics/Tricks.h"

const CSpringFactors kTetherFactors{2.2222223f, float(std::sqrt(0.45)), 1.0f};

float springScale(float length, float rest, float stiffness, float& remembered,
                  const CSpringFactors& factors) {
    float e = length - rest;
    float g = factors.equal;
    if (std::fabs(e) > std::fabs(remembered))
        g = factors.growing;
    else if (std::fabs(e) < std::fabs(remembered))
        g = factors.shrinking;
    remembered = e;
    if (length == 0.0f) return 0.0f;
    return stiffness * g * e / length;
}

void applySpring(CKiteNode& a, CKiteNode& b, const Vec3& d, float s) {
    a.addForce(s * d.x, s * d.y, s * d.z);
    b.addForce(-s * d.x, -s * d.y, -s * d.z);
}

namespace {
// Shared by lines and strong lines; a rope goes slack when compressed.
void ropeOrStrut(CKiteLine& line, bool slackWhenCompressed) {
    if (line.active != 1) return;
    Vec3 d = line.nodeB->position - line.nodeA->position;
    float rest = line.restLength * line.lengthFactor;
    float s = springScale(length(d), rest, line.stiffness, line.extension, kLineFactors);
    if (slackWhenCompressed && line.extension < 0.0f) s *= 0.001f;
    applySpring(*line.nodeA, *line.nodeB, d, s);
}

// The three sides of a triangle of springs, side i from corner i to corner i + 1. All
// lengths are measured before any side acts; a side that does not act still remembers
// its extension.
void springTriangle(CKiteNode* const corners[3], const float rest[3], float stiffness,
                    float remembered[3], const CSpringFactors& factors, const bool acts[3]) {
    Vec3 d[3];
    float len[3];
    for (int i = 0; i < 3; ++i) {
        d[i] = corners[(i + 1) % 3]->position - corners[i]->position;
        len[i] = length(d[i]);
    }
    for (int i = 0; i < 3; ++i) {
        float s = springScale(len[i], rest[i], stiffness, remembered[i], factors);
        if (acts[i]) applySpring(*corners[i], *corners[(i + 1) % 3], d[i], s);
    }
}

// Scale of a segment: 0 when its length is 0.
float over(float value, float divisor) { return divisor != 0.0f ? value / divisor : 0.0f; }
}  // namespace

void lineForce(CKiteLine& line) { ropeOrStrut(line, true); }

void strongLineForce(CKiteStrongLine& line) { ropeOrStrut(line, false); }

void panelEdgeForce(CKitePolygon& polygon) {
    const bool acts[3] = {true, true, true};
    springTriangle(polygon.nodes, polygon.edgeRest, polygon.stiffness, polygon.edgeExtension,
                   kLineFactors, acts);
}

void pulleyForce(CKitePulley& pulley) {
    Vec3 d[3];
    float len[3], e[3];
    for (int i = 0; i < 3; ++i) {
        d[i] = pulley.nodes[i]->position - pulley.position;
        len[i] = length(d[i]);
        e[i] = len[i] - pulley.segmentRest[i];
    }
    // Anchor segment: an ordinary spring, softer in its damping than a line.
    const CSpringFactors anchorFactors{1.25f, 0.8f, 1.0f};
    float s0 = springScale(len[0], pulley.segmentRest[0], pulley.stiffness,
                           pulley.segmentExtension[0], anchorFactors);
    pulley.addForce(s0 * d[0].x, s0 * d[0].y, s0 * d[0].z);
    pulley.nodes[0]->addForce(-s0 * d[0].x, -s0 * d[0].y, -s0 * d[0].z);

    // The rope slides over the pulley: only the sum of its halves' extensions counts,
    // and the tension is the same in both halves.
    float total = e[1] + e[2];
    float previous = pulley.segmentExtension[1] + pulley.segmentExtension[2];
    float factor = std::fabs(total) > std::fabs(previous) ? 1.25f : 0.8f;
    pulley.segmentExtension[1] = e[1];
    pulley.segmentExtension[2] = e[2];
    float tension = total * factor * pulley.stiffness;
    Vec3 both = (d[1] + d[2]) * over(tension, len[1] + len[2]);
    pulley.addForce(both.x, both.y, both.z);
    for (int i = 1; i <= 2; ++i) {
        float s = over(tension, len[i]);
        pulley.nodes[i]->addForce(-s * d[i].x, -s * d[i].y, -s * d[i].z);
    }
}

void controlTriangleForce(CKiteControl& c) {
    if (c.active != 1) return;
    // steer above 1 lengthens side 0 and shortens side 2; power scales both.
    const float rest[3] = {c.edgeRest[0] * c.steer * c.power, c.edgeRest[1],
                           c.edgeRest[2] * (2.0f - c.steer) * c.power};
    // Side 0 is let go in modes 1 and 3, side 2 in modes 2 and 3; the bar always acts.
    const bool acts[3] = {c.mode != 1 && c.mode != 3, true, c.mode != 2 && c.mode != 3};
    springTriangle(c.nodes, rest, c.edgeStiffness, c.edgeExtension, kTetherFactors, acts);
}

void legSpringForce(CKiteControl& c) {
    CKiteNode& rider = *c.nodes[0];
    Vec3 d[2];
    float len[2];
    for (int j = 0; j < 2; ++j) {
        d[j] = c.boardEnds[j]->position - rider.position;
        len[j] = length(d[j]);
    }
    for (int j = 0; j < 2; ++j) {
        if (!(c.legPull[j] > 0.2f)) continue;
        float s = springScale(len[j], c.legRest[j], c.legStiffness, c.legExtension[j], kTetherFactors);
        applySpring(rider, *c.boardEnds[j], d[j], s);
    }
}

void controlForce(CKite& kite, CKiteControl& control) {
    controlTriangleForce(control);
    updateRiderMode(kite, control);
    smoothActivations(control);
    legSpringForce(control);
}
