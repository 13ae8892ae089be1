#include <cmath>

#include "physics/Aerodynamics.h"
#include "physics/PhysicsFixtures.h"

using namespace physics_test;

namespace {
// A panel at rest with its corners at q0 + e1 and q0 + e2.
struct Panel {
    std::unique_ptr<CKiteNode> n0, n1, n2;
    std::unique_ptr<CKitePolygon> polygon;

    Panel(const Vec3& e1, const Vec3& e2, const Vec3& q0 = {10, 30, 0})
        : n0(makeNode(q0)), n1(makeNode(q0 + e1)), n2(makeNode(q0 + e2)),
          polygon(std::make_unique<CKitePolygon>(n0.get(), n1.get(), n2.get(), 0, 1, 2)) {}
};

const Vec3 kChord{-1.0f, 1.0f, 0.0f};
}  // namespace

TEST(PanelAerodynamics, DegeneratePanelsAndCalmGiveNoForce) {
    const Vec3 w48{48.0f, 6.24f, 0.0f};
    // A normal perpendicular to the wind that still has a z component.
    const Vec3 edgeOnNormal{6.24f, -48.0f, 48.0f};
    struct Case {
        const char* name;
        Vec3 e1, e2;
        float wind;
    } cases[] = {
        {"flat: all corners at one height", {1, 0, 0.3f}, {0.2f, 0, 1}, 48},
        {"first two corners share x", {0, 1, 0.2f}, {1, 0.3f, 1}, 48},
        {"edge-on: the plane contains the wind", w48, cross(edgeOnNormal, w48), 48},
        {"calm wind, kite at rest", {1, 0.2f, -1}, {0.1f, 1, 0.3f}, 0},
        {"apparent wind along x below 0.1", {1, 0.2f, -1}, {0.1f, 1, 0.3f}, 0.09f},
    };
    for (const Case& c : cases) {
        Panel p(c.e1, c.e2);
        Vec3 f = panelWindForce(*p.polygon, kChord, c.wind);
        EXPECT_NEAR(length(f), 0.0f, 1e-3f) << c.name;
    }
}

TEST(PanelAerodynamics, FacingPanelIsPushedAlongItsNormalByTheDeflectedAir) {
    // Plane x + z = 0, normal (1, 0, 1) / sqrt 2, area sqrt 2 / 2.
    const Vec3 e1{1, 0, -1}, e2{0, 1, 0};
    Panel p(e1, e2);
    Vec3 f = panelWindForce(*p.polygon, kChord, 48.0f);
    // Independent of the parametrisation: F = 0.0309024 |w| A |n.w^| 2 (w.n) n for a
    // panel at rest, w = (48, 6.24, 0).
    Vec3 w{48.0f, 6.24f, 0.0f};
    Vec3 n = normalized(cross(e1, e2));
    float area = 0.5f * length(cross(e1, e2));
    float wn = dot(w, n);
    Vec3 expected = n * float(0.0309024 * length(w) * area * std::fabs(wn) / length(w) * 2.0 * wn);
    EXPECT_NEAR(f.x, expected.x, 1e-3f * length(expected));
    EXPECT_NEAR(f.y, expected.y, 1e-3f * length(expected));
    EXPECT_NEAR(f.z, expected.z, 1e-3f * length(expected));
    EXPECT_GT(f.x, 0.0f) << "pushed downwind";
    // Reversing the corners (keeping e1.x away from 0) does not change the force.
    CKitePolygon reversed(p.n1.get(), p.n0.get(), p.n2.get(), 1, 0, 2);
    Vec3 g = panelWindForce(reversed, kChord, 48.0f);
    EXPECT_NEAR(length(g - f), 0.0f, 1e-3f * length(f));
}

TEST(PanelAerodynamics, ReversedWindKeepsTheUpdraft) {
    // A horizontal-ish panel tilted about x feels the updraft in both winds.
    Panel p({1, 0, 0}, {0, 0.2f, 1});
    Vec3 forward = panelWindForce(*p.polygon, kChord, 48.0f);
    Vec3 backward = panelWindForce(*p.polygon, kChord, -48.0f);
    // Normal ~ (0, 1, -0.2): w.n = 6.24 in both winds, so the push is the same.
    EXPECT_NEAR(length(forward - backward), 0.0f, 1e-3f * length(forward));
    EXPECT_GT(forward.y, 0.0f);
}

class PanelOnKite : public PhysicsTest {};

TEST_F(PanelOnKite, EachCornerReceivesTheWholeForce) {
    CKite& kite = flyTestKite();
    CKitePolygon& p = *kite.polygons[0];
    Vec3 chord = kite.nodes[9]->position - kite.nodes[27]->position;
    Vec3 f = panelWindForce(p, chord, windSpeed);
    for (CKiteNode* n : p.nodes) n->force = Vec3{};
    panelAerodynamics(kite, p);
    EXPECT_GT(length(f), 0.0f);
    for (CKiteNode* n : p.nodes) EXPECT_EQ(n->force, f);
}

TEST(PanelAerodynamics, ForwardSpeedTermGrowsWithTheCubeUpToItsCap) {
    struct Case {
        float speedAlongChord, extra;
    } cases[] = {{0.0f, 0.0f},     {10.0f, 2.1f},      {-10.0f, 2.1f},
                 {40.0f, 134.4f},  {51.9f, 0.0021f * 51.9f * 51.9f * 51.9f},
                 {52.0f, 294.0f},  {500.0f, 294.0f},   {-500.0f, 294.0f}};
    const Vec3 chord{0.0f, 2.0f, 0.0f};
    for (const Case& c : cases) {
        Vec3 velocity{0.0f, c.speedAlongChord / 2.0f, 0.0f};
        EXPECT_NEAR(forwardSpeedTerm(velocity, chord), c.extra, 1e-3f * (1.0f + c.extra))
            << c.speedAlongChord;
    }
}

TEST(PanelAerodynamics, FastFirstCornerAddsTheCappedSpeed) {
    const Vec3 e1{1, 0, -1}, e2{0, 1, 0};
    Panel still(e1, e2), fast(e1, e2);
    // The first corner races along the chord; the others move against it so that the
    // mean velocity (and the apparent wind) stays the same.
    Vec3 v = normalized(kChord) * 200.0f;
    fast.n0->velocity = v;
    fast.n1->velocity = v * -0.5f;
    fast.n2->velocity = v * -0.5f;
    Vec3 f0 = panelWindForce(*still.polygon, kChord, 48.0f);
    Vec3 f1 = panelWindForce(*fast.polygon, kChord, 48.0f);
    float wind = length(Vec3{48.0f, 6.24f, 0.0f});
    EXPECT_NEAR(length(f1) / length(f0), (wind + 294.0f) / wind, 1e-2f);
}
