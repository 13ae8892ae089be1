/*
 * Runs the rider's handle-pass logic and trick motion. updateRiderMode switches strong lines and
 * steps the mode, smoothActivations eases leg and grab activations, spinController adds
 * pass-turning forces, and advanceTrick with trickRotation turns flip rates into a foot-point
 * rotation. The globals previousSpinRate, boardAxis and boardNormal are shared across calls.
 */
#include "physics/Tricks.h"

#include <cmath>
#include <initializer_list>

#include "physics/FlightState.h"

namespace {
// A slot without a strong line is skipped.
void setActive(CKite& kite, std::initializer_list<int> slots, int active) {
    for (int i : slots)
        if (CKiteStrongLine* s = kite.strongLine(i)) s->active = active;
}

float squaredDistance(const Vec3& a, const Vec3& b) { return lengthSquared(a - b); }
}  // namespace

Vec3 riderBodyAxis(const CKite& kite) {
    const CKiteControl& c = *kite.control;
    Vec3 mid = (c.boardEnds[0]->position + c.boardEnds[1]->position) * 0.5f;
    return normalized(c.nodes[0]->position - mid);
}

void updatePassTarget(CKiteControl& c, const Vec3& v, const Vec3& body) {
    Vec3 mirrored = boardAxis * -dot(v, boardAxis) +
                    body * float(0.8333333333333334 * dot(v, body)) +
                    boardNormal * dot(v, boardNormal);
    // Each step passTarget closes 20 percent of its gap, so a still target is about 89 percent
    // reached after 10 steps.
    c.passTarget = c.passTarget * 0.8f + mirrored * 0.2f;
}

void updateRiderMode(CKite& kite, CKiteControl& c) {
    using namespace RiderMode;
    const Vec3 rider = c.nodes[0]->position;
    // The blocks run one after the other: a mode entered in one block is handled by the
    // later blocks of the same step.
    if (c.mode == riding) {
        setActive(kite, {9, 10}, 0);
        setActive(kite, {14, 15}, 1);
    }
    if (c.mode == holdingSecondEnd) {
        setActive(kite, {9, 10}, 1);
        Vec3 v = c.nodes[2]->position - rider;
        updatePassTarget(c, v, riderBodyAxis(kite));
        // 0.144 is a squared distance: the held end must lie within about 0.38 of the target.
        bool settled = squaredDistance(v, c.passTarget) < 0.144f;
        // A negative flip running holds the first half longer.
        float rate = kite.trick ? kite.trick->trickRate1 : 0.0f;
        bool longEnough = rate < 0.0f ? c.modeCounter > 299 : c.modeCounter > 160;
        if (settled && longEnough) {
            c.mode = holdingFirstEnd;
            c.modeCounter = 0;
        }
        if (c.modeCounter > 599) {
            c.mode = barLetGo;
            c.autoAdvance = 0;
            c.modeCounter = 0;
        }
    }
    if (c.mode == holdingFirstEnd) {
        setActive(kite, {9, 10}, 0);
        Vec3 v = c.nodes[1]->position - rider;
        updatePassTarget(c, v, riderBodyAxis(kite));
        // Settled here means within about 0.76 (squared 0.576) after 100 counted steps; past 400
        // the pass ends regardless.
        if ((squaredDistance(v, c.passTarget) < 0.576f && c.modeCounter > 100) || c.modeCounter > 400) {
            c.mode = riding;
            c.modeCounter = 0;
            c.autoAdvance = 0;
        }
    }
    if (c.mode == barLetGo) {
        setActive(kite, {9, 10, 14, 15}, 0);
        if (unhooked == 0) c.mode = riding;
    }
    if (c.autoAdvance == 1) {
        // A pass still counting where no other rule ends it moves on after 900 steps.
        if (++c.modeCounter > 900) {
            // From holdingSecondEnd this gives holdingFirstEnd; from holdingFirstEnd it gives 3,
            // which the check below turns into riding rather than barLetGo.
            ++c.mode;
            c.modeCounter = 0;
            if (c.mode > 2) {
                c.mode = riding;
                c.autoAdvance = 0;
            }
        }
    }
}

void smoothActivations(CKiteControl& c) {
    if (c.mode != RiderMode::riding) {
        c.legPullTarget[0] = c.legPullTarget[1] = 0.0f;
        c.grabTarget[0] = c.grabTarget[1] = 0.0f;
    }
    // A target of 1 fades with a half-life of about 30 steps.
    for (int j = 0; j < 2; ++j) {
        // legPull moves 1.25 percent of the way per step (from 0 toward 1 it reaches 0.0125),
        // while its target decays by 0.977.
        c.legPull[j] += (c.legPullTarget[j] - c.legPull[j]) * 0.0125f;
        c.legPullTarget[j] *= 0.977f;
    }
    for (int j = 0; j < 2; ++j) {
        c.grab[j] += (c.grabTarget[j] - c.grab[j]) * 0.0125f;
        c.grabTarget[j] *= 0.977f;
    }
}

void spinController(CKite& kite, const CKiteNode& normalPoint) {
    CKiteControl& c = *kite.control;
    CKiteNode& rider = *c.nodes[0];
    CKiteNode& end1 = *c.boardEnds[0];
    CKiteNode& end2 = *c.boardEnds[1];
    const Vec3& f = normalPoint.force;
    Vec3 r = normalized(rider.position - (end1.position + end2.position) * 0.5f);
    Vec3 u = boardAxis;
    Vec3 m = cross(r, u);
    // The board's turning rate about the rider's body.
    float omega = dot(end1.velocity - end2.velocity, boardNormal);
    // Only the force's y and z take part.
    float fr = f.y * r.y + f.z * r.z;
    float fu = f.y * u.y + f.z * u.z;
    float a, b;
    // a drives omega toward 19 (second end) or 7 (first end) with gain 1520 or 1250, damped by its
    // change since the previous call, which previousSpinRate carries between steps.
    if (c.mode == RiderMode::holdingSecondEnd) {
        a = (19.0f - omega) * 1520.0f - (omega - previousSpinRate) + fu;
        b = fr;
    } else if (c.mode == RiderMode::holdingFirstEnd) {
        a = (7.0f - omega) * 1250.0f - (omega - previousSpinRate) + fu;
        b = fr;
    } else {
        // Bar let go: stop turning.
        a = -100.0f * omega;
        b = 0.0f;
    }
    previousSpinRate = omega;
    float fm = f.y * m.y + f.z * m.z;
    // All three forces act along m, perpendicular to the body and board axes: end2 takes the drive
    // a, end1 a tenth of it in reverse.
    Vec3 f1 = m * (b - 0.1f * a), f2 = m * (b + a), f0 = m * (fm - 2.0f * b);
    end1.addForce(f1.x, f1.y, f1.z);
    end2.addForce(f2.x, f2.y, f2.z);
    rider.addForce(f0.x, f0.y, f0.z);
}

void advanceTrick(CKiteTrick& t) {
    // 0.0016 is the step length; at rate 3.75 an angle passes 6 radians after about 1000 steps,
    // then angle and rate both return to 0.
    t.trickAngle1 += t.trickRate1 * 0.0016f;
    t.trickAngle2 += t.trickRate2 * 0.0016f;
    if (std::fabs(t.trickAngle1) > 6.0f) t.trickAngle1 = t.trickRate1 = 0.0f;
    if (std::fabs(t.trickAngle2) > 6.0f) t.trickAngle2 = t.trickRate2 = 0.0f;
}

CRotation trickRotation(const CKiteTrick& t) {
    CRotation r;
    if (t.trickRate1 < 0.0f) r = rotationAbout(Vec3{0.0f, 1.0f, 0.0f}, 30.0f);
    float tilt = t.trickRate1 > 0.0f ? 0.15f : 0.0f;
    // The angle in degrees uses 1 / 3.14 for 1 / pi.
    float degrees = float(t.trickAngle1 * -180.0 * 0.3184713375796178);
    return r * rotationAbout(Vec3{1.0f, 0.3f + tilt, 0.0f}, degrees);
}
