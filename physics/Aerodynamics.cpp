#include "physics/Aerodynamics.h"

#include <algorithm>
#include <cmath>

#include "app/Globals.h"

namespace {
constexpr double kForceScale = 0.0309024;
constexpr float kSpeedTermFactor = 0.0021f;
constexpr float kSpeedTermCap = 140000.0f;
constexpr float kAverage = 0.333f;  // the corners' average, not exactly a third
constexpr float kCalm = 0.1f;
const Vec3 kNudge{0.000001f, 0.000001f, 0.000001f};

// Wind seen by the panel: the wind minus the corners' mean velocity.
Vec3 apparentWind(const Vec3 u[3], float wind) {
    Vec3 sum = u[0] + u[1] + u[2];
    return {wind - kAverage * sum.x, std::fabs(0.13f * wind) - kAverage * sum.y, -kAverage * sum.z};
}

// Normal of the plane through e1 and e2 with a unit z component; false when that form
// does not exist.
bool panelNormal(const Vec3& e1, const Vec3& e2, Vec3& n) {
    if (e1.x == 0.0f) return false;
    float m = e2.y - e2.x * (e1.y / e1.x);
    if (m == 0.0f) return false;
    n.y = -(e2.z - e2.x * (e1.z / e1.x)) / m;
    n.x = -(e1.z + e1.y * n.y) / e1.x;
    n.z = 1.0f;
    return true;
}

// Area of the panel seen along the wind w (|w.x| >= 0.1).
float areaAcrossWind(const Vec3& e1, const Vec3& e2, const Vec3& w) {
    Vec3 v = normalized(Vec3{-w.y / w.x, 1.0f, 0.0f});
    Vec3 u = normalized(Vec3{-w.z * w.x, -w.z * w.y, w.x * w.x + w.y * w.y});
    float uu = lengthSquared(u), vv = lengthSquared(v);
    float a1 = dot(e1, u) / uu, a2 = dot(e1, v) / vv;
    float d1 = dot(e2, u) / uu, d2 = dot(e2, v) / vv;
    return std::fabs(d1 * a2 - d2 * a1) * 0.5f;
}
}  // namespace

float forwardSpeedTerm(const Vec3& cornerVelocity, const Vec3& chord) {
    float f = std::fabs(dot(cornerVelocity, chord));
    return kSpeedTermFactor * std::min(f * f * f, kSpeedTermCap);
}

Vec3 panelWindForce(const CKitePolygon& p, const Vec3& chord, float wind) {
    const Vec3 u[3] = {p.nodes[0]->velocity + kNudge, p.nodes[1]->velocity + kNudge,
                       p.nodes[2]->velocity + kNudge};
    Vec3 w = apparentWind(u, wind);
    float extra = forwardSpeedTerm(u[0], chord);
    Vec3 e1 = p.nodes[1]->position - p.nodes[0]->position;
    Vec3 e2 = p.nodes[2]->position - p.nodes[0]->position;
    Vec3 n;
    if (!panelNormal(e1, e2, n)) return {};
    if (std::fabs(w.x) < kCalm) return {};
    float seen = areaAcrossWind(e1, e2, w);
    // The air reflected at the panel plane changes its velocity by delta, along n.
    Vec3 delta = n * (2.0f * (dot(w, n) / lengthSquared(n)));
    float speed = length(w) + extra;
    return delta * float(kForceScale * speed * seen);
}

void panelAerodynamics(const CKite& kite, CKitePolygon& polygon) {
    using namespace KiteSlots;
    Vec3 chord = kite.nodes[leadingEdgeMiddle]->position - kite.nodes[trailingEdgeMiddle]->position;
    Vec3 f = panelWindForce(polygon, chord, windSpeed);
    for (CKiteNode* corner : polygon.nodes) corner->addForce(f.x, f.y, f.z);
}
