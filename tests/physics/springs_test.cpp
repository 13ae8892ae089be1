/*
 * Tests the spring laws between kite nodes: lines, strong lines, panel edges, the pulley, and the
 * control triangle with its leg springs. Each force function reads node positions, adds equal and
 * opposite forces to the two nodes' accumulators and stores the spring's new extension. Because of
 * that stored extension, a second call without moving the nodes can give a different force. For
 * lines the stiffness factor is 0.45 while the stretch shrinks, 1 while it stays the same and
 * 2.2222223 while it grows, compared with the stored extension. The control-triangle tests fly the
 * test kite and clear every accumulator before each call.
 */
#include <cmath>

#include "physics/PhysicsFixtures.h"
#include "physics/Springs.h"
#include "physics/Tricks.h"

using namespace physics_test;

namespace {
// Two free nodes along x, `gap` apart, joined by a line of rest length `rest`.
struct LinePair {
    // Both nodes start one unit apart, and the constructor then moves b out to the requested gap.
    std::unique_ptr<CKiteNode> a = makeNode({0, 20, 0});
    std::unique_ptr<CKiteNode> b = makeNode({1, 20, 0});
    CKiteLine line{a.get(), b.get(), 0, 1};
    CKiteStrongLine strong{a.get(), b.get(), 0, 1, 7};

    explicit LinePair(float gap) {
        b->position.x = gap;
        // Both springs rest at length 1, so a gap of 1.1 is a stretch of 0.1.
        line.restLength = strong.restLength = 1.0f;
    }
    void clearForces() { a->force = b->force = Vec3{}; }
};
}  // namespace

TEST(SpringLaw, LinePullDependsOnWhetherTheStretchGrows) {
    LinePair p(1.1f);  // stretched by 0.1; remembered extension 1.0 from creation
    lineForce(p.line);
    EXPECT_NEAR(p.a->force.x, 34.65f, 1e-3f);  // shrinking in size: 770 x 0.45 x 0.1
    EXPECT_NEAR(p.b->force.x, -34.65f, 1e-3f);
    p.clearForces();
    lineForce(p.line);
    EXPECT_NEAR(p.a->force.x, 77.0f, 1e-3f);  // same length again
    p.clearForces();
    p.b->position.x = 1.2f;
    lineForce(p.line);
    EXPECT_NEAR(p.a->force.x, 770.0f * 2.2222223f * 0.2f, 1e-2f);  // stretched further
    EXPECT_NEAR(p.line.extension, 0.2f, 1e-6f);
}

// Compressed by 0.1, a line pushes with a thousandth of 34.65. A strong line pushes fully with
// stiffness 1020: 1020 x 0.45 x 0.1 = 45.9.
TEST(SpringLaw, ALinePushesWithAThousandthAStrongLineInFull) {
    LinePair p(0.9f);  // compressed by 0.1
    lineForce(p.line);
    EXPECT_NEAR(p.a->force.x, -34.65f * 0.001f, 1e-5f);
    p.clearForces();
    strongLineForce(p.strong);
    EXPECT_NEAR(p.a->force.x, -1020.0f * 0.45f * 0.1f, 1e-3f);
    EXPECT_NEAR(p.b->force.x, 1020.0f * 0.45f * 0.1f, 1e-3f);
}

// The flag values 0, 2 and -1 all give no force and leave the stored extension at its starting
// value of 1.0.
TEST(SpringLaw, OnlyAnActiveFlagOfExactlyOneActs) {
    for (int active : {0, 2, -1}) {
        LinePair p(1.5f);
        p.line.active = active;
        p.strong.active = active;
        lineForce(p.line);
        strongLineForce(p.strong);
        EXPECT_EQ(p.a->force, Vec3{}) << active;
        EXPECT_EQ(p.line.extension, 1.0f) << "a resting line keeps its remembered extension";
        EXPECT_EQ(p.strong.extension, 1.0f);
    }
}

// The anchor has kFixedMass and receives no force, yet the free node two units away is still
// pulled back toward it.
TEST(SpringLaw, FixedEndTakesNoForceButStillPulls) {
    auto anchor = makeNode({0, 20, 0}, kFixedMass);
    auto free = makeNode({2, 20, 0});
    CKiteStrongLine s(anchor.get(), free.get(), 0, 1, 0);
    s.restLength = 1.0f;
    strongLineForce(s);
    EXPECT_EQ(anchor->force, Vec3{});
    EXPECT_LT(free->force.x, 0.0f);
}

// Coincident nodes give no direction to pull along, so no force is applied, but the extension is
// still stored as 0 - 0.5 = -0.5.
TEST(SpringLaw, ZeroLengthGivesNoForce) {
    auto a = makeNode({1, 20, 0}), b = makeNode({1, 20, 0});
    CKiteStrongLine s(a.get(), b.get(), 0, 1, 0);
    s.restLength = 0.5f;
    strongLineForce(s);
    EXPECT_EQ(a->force, Vec3{});
    EXPECT_FLOAT_EQ(s.extension, -0.5f);
}

// Panel edges use stiffness 1860 and start with a stored extension of 0. Stretching edge 0->1 by
// 0.1 counts as growing, giving 1860 x 2.2222 x 0.1, about 413.3. Edge 2, between nodes c and a,
// is unmoved and stays at 0.
TEST(PanelEdges, EachEdgeIsASpringOfThePanel) {
    auto a = makeNode({0, 20, 0}), b = makeNode({1, 20, 0}), c = makeNode({0, 21, 0});
    CKitePolygon p(a.get(), b.get(), c.get(), 0, 1, 2);
    b->position.x = 1.1f;  // stretch edge 0 -> 1 only
    panelEdgeForce(p);
    // Edge 0->1 pulls a towards b (edge extension starts at 0, so the stretch grows).
    float edge01 = 1860.0f * 2.2222223f * 0.1f;
    // Edge 1->2 is stretched too (b moved away from c).
    EXPECT_GT(b->force.y, 0.0f);
    EXPECT_NEAR(p.edgeExtension[0], 0.1f, 1e-6f);
    EXPECT_EQ(p.edgeExtension[2], 0.0f);
    EXPECT_NEAR(a->force.x, edge01, 1e-2f);
}

// The tension comes from the sum of both halves' extensions. Moving end1 out by 0.3 gives a sum of
// 0.3, below the sum at creation, so it relaxes with factor 0.8: 0.3 x 0.8 x 800 = 192 in each
// half. In the second pulley the rests are shortened by 0.1 and 0.2, giving extensions of 0.1 and
// 0.2; their sum is still 0.3, so the tension is unchanged.
TEST(Pulley, RopeTensionIsSharedAndOnlyTheSumOfTheHalvesCounts) {
    auto anchor = makeNode({0, 10, 0}), end1 = makeNode({-3, 24, 0}), end2 = makeNode({1, 23, 0});
    CKitePulley pulley({0, 20, 0}, anchor.get(), end1.get(), end2.get(), 0, 1, 2, 0.1f);
    end1->position = end1->position + normalized(end1->position - pulley.position) * 0.3f;
    pulleyForce(pulley);
    // |E| = 0.3 is below the creation sum 1.0 + 1.0: the relaxing factor 0.8.
    float tension = 0.3f * 0.8f * 800.0f;
    EXPECT_NEAR(length(end1->force), tension, 1e-2f);
    EXPECT_NEAR(length(end2->force), tension, 1e-2f) << "the same tension in both halves";
    EXPECT_EQ(anchor->force, Vec3{}) << "the anchor segment is at rest";

    // Halves changed in opposite senses by the same amount: the same tension.
    CKitePulley same({0, 20, 0}, anchor.get(), end1.get(), end2.get(), 0, 1, 2, 0.1f);
    same.segmentRest[1] -= 0.1f;
    same.segmentRest[2] -= 0.2f;
    end1->force = end2->force = Vec3{};
    pulleyForce(same);
    EXPECT_NEAR(same.segmentExtension[1], 0.1f, 1e-5f);
    EXPECT_NEAR(same.segmentExtension[2], 0.2f, 1e-5f);
    EXPECT_NEAR(length(end1->force), tension, 1e-2f);
    EXPECT_NEAR(length(end2->force), tension, 1e-2f);
}

// The anchor segment has its own stiffness of 800. A stretch of 1, equal to the stored 1.0, uses
// factor 1, and the pulley point takes the opposite -800. A stretch that grows to 1.5 uses factor
// 1.25: 800 x 1.25 x 1.5 = 1500.
TEST(Pulley, AnchorSegmentUsesItsOwnFactors) {
    auto anchor = makeNode({0, 10, 0}), end1 = makeNode({-2, 22, 0}), end2 = makeNode({2, 22, 0});
    CKitePulley pulley({0, 20, 0}, anchor.get(), end1.get(), end2.get(), 0, 1, 2, 0.1f);
    anchor->position.y = 9.0f;  // anchor segment stretched by 1: equal to its remembered 1.0
    pulleyForce(pulley);
    EXPECT_NEAR(anchor->force.y, 800.0f * 1.0f * 1.0f, 1e-2f);
    EXPECT_NEAR(pulley.force.y, -800.0f, 1e-2f);
    anchor->force = Vec3{};
    anchor->position.y = 8.5f;  // stretched further
    pulleyForce(pulley);
    EXPECT_NEAR(anchor->force.y, 800.0f * 1.25f * 1.5f, 1e-2f);
}

class ControlTriangle : public PhysicsTest {};

// At steer 1 the shape as created is at rest. At steer 1.2, side 0 rests at 1.2 of its length and
// side 2 at 0.8 of its length, so they read -0.2 and +0.2 of their rests; side 1, the bar, is
// unchanged.
TEST_F(ControlTriangle, SteerMovesTheRestLengthsOfTheTwoSides) {
    CKite& kite = flyTestKite();
    CKiteControl& c = *kite.control;
    c.power = 1.0f;
    c.steer = 1.0f;
    kite.forEachNode([](CKiteNode& n, int) { n.force = Vec3{}; });
    controlTriangleForce(c);
    EXPECT_NEAR(length(kite.nodes[1]->force), 0.0f, 1e-3f) << "created shape is at rest";
    c.steer = 1.2f;
    controlTriangleForce(c);
    // Side 0 now rests at 1.2 of its length: it is compressed by 0.2 of it.
    EXPECT_NEAR(c.edgeExtension[0], -0.2f * c.edgeRest[0], 1e-5f);
    EXPECT_NEAR(c.edgeExtension[2], 0.2f * c.edgeRest[2], 1e-5f);
    EXPECT_NEAR(c.edgeExtension[1], 0.0f, 1e-5f);
}

// Mode 1 releases side 0, mode 2 releases side 2, and mode 3 releases both. The expected
// extensions are checked the same way in every mode.
TEST_F(ControlTriangle, ModesLetGoOfTheSides) {
    struct Case {
        int mode;
        bool side0, side2;
    } cases[] = {{0, true, true}, {1, false, true}, {2, true, false}, {3, false, false}};
    for (const Case& k : cases) {
        CKite& kite = flyTestKite();
        CKiteControl& c = *kite.control;
        c.mode = k.mode;
        c.steer = 1.2f;  // side 0 compressed, side 2 stretched
        c.power = 1.0f;
        kite.forEachNode([](CKiteNode& n, int) { n.force = Vec3{}; });
        controlTriangleForce(c);
        // Node 0 feels only sides 0 and 2: split its force along the two side directions.
        Vec3 toBar1 = kite.nodes[1]->position - kite.nodes[0]->position;
        Vec3 toBar2 = kite.nodes[2]->position - kite.nodes[0]->position;
        Vec3 f0 = kite.nodes[0]->force;
        // f0 lies in the plane spanned by toBar1 and toBar2, so its two coefficients follow from
        // ratios of triple products with the plane normal n.
        Vec3 n = cross(toBar1, toBar2);
        float along1 = dot(cross(f0, toBar2), n) / dot(n, n);
        float along2 = dot(cross(toBar1, f0), n) / dot(n, n);
        EXPECT_EQ(std::fabs(along1) > 1e-3f, k.side0) << "mode " << k.mode;
        EXPECT_EQ(std::fabs(along2) > 1e-3f, k.side2) << "mode " << k.mode;
        // Every side remembers its extension, acting or not.
        EXPECT_NEAR(c.edgeExtension[0], -0.2f * c.edgeRest[0], 1e-5f);
        EXPECT_NEAR(c.edgeExtension[2], 0.2f * c.edgeRest[2], 1e-5f);
    }
}

// With barLetGo, node 0 receives nothing, while the stretched bar still pulls node 2, and only
// along the bar.
TEST_F(ControlTriangle, InModeThreeOnlyTheBarActs) {
    CKite& kite = flyTestKite();
    CKiteControl& c = *kite.control;
    c.mode = RiderMode::barLetGo;
    c.power = 1.5f;
    kite.nodes[1]->position.z -= 0.3f;  // the bar stretched as well
    kite.forEachNode([](CKiteNode& n, int) { n.force = Vec3{}; });
    controlTriangleForce(c);
    EXPECT_EQ(kite.nodes[0]->force, Vec3{});
    Vec3 bar = kite.nodes[2]->position - kite.nodes[1]->position;
    Vec3 f2 = kite.nodes[2]->force;
    EXPECT_GT(length(f2), 0.0f);
    EXPECT_NEAR(length(cross(f2, bar)), 0.0f, 1e-3f) << "along the bar only";
}

// A leg acts only when its pull is strictly above 0.2, and only then is its extension stored. The
// other leg's board end stays free of force.
TEST_F(ControlTriangle, ALegActsOnlyAboveTwoTenths) {
    struct Case {
        float pull;
        bool acts;
    } cases[] = {{0.0f, false}, {0.2f, false}, {0.2001f, true}, {1.0f, true}};
    for (const Case& k : cases) {
        CKite& kite = flyTestKite();
        CKiteControl& c = *kite.control;
        c.legPull[0] = k.pull;
        kite.forEachNode([](CKiteNode& n, int) { n.force = Vec3{}; });
        legSpringForce(c);
        CKiteNode& end = *c.boardEnds[0];
        EXPECT_EQ(length(end.force) > 0.0f, k.acts) << k.pull;
        EXPECT_EQ(c.legExtension[0] != 0.0f, k.acts) << "remembers only while acting";
        EXPECT_EQ(c.boardEnds[1]->force, Vec3{});
        if (k.acts) {
            // A leg rests at a quarter of the standing distance: it pulls the end in.
            Vec3 towardsRider = kite.nodes[0]->position - end.position;
            EXPECT_GT(dot(end.force, towardsRider), 0.0f);
        }
    }
}
