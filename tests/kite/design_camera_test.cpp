/*
 * Checks designCamera, which derives eye, centre and up for one of three axis views from the
 * flying positions of the kite's edge nodes, and checks the fixed rectangles the three design
 * views are drawn in. arcKite bends straight fixture nodes into a known arc, so the expected
 * vectors can be worked out by hand from the midpoints M of nodes 5 and 13 and T of nodes 23 and
 * 31. Refusal cases must leave the caller's camera unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "kite/DesignCamera.h"
#include "kite/Kite.h"
#include "support/KiteFixtures.h"

namespace {

// 37 nodes along x, with the edge tips and middles moved to a kite-like arc: the leading
// edge from (0, 10, -5) over (0, 14, 0) to (0, 10, 5), the trailing edge two units
// downwind and one lower, its middle at (-2, 12, 0).
std::unique_ptr<CKite> arcKite(int nodeCount = 37) {
    // place skips indices that node() reports missing, so a shortened kite keeps only the nodes it
    // has.
    std::unique_ptr<CKite> kite = readKiteText(nodesAlongX(0, nodeCount));
    auto place = [&](int i, Vec3 p) {
        if (CKiteNode* n = kite->node(i)) n->position = p;
    };
    place(5, {0, 10, -5});
    place(9, {0, 14, 0});
    place(13, {0, 10, 5});
    place(23, {-2, 9, -4});
    place(27, {-2, 12, 0});
    place(31, {-2, 9, 4});
    return kite;
}

// Compares component-wise within 1e-4 to absorb float rounding in the camera arithmetic.
void expectVec(const Vec3& actual, const Vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

// The centre is M for all three axes; in views 0 and 1, up is node 9 minus M, (0, 4, 0).
TEST(DesignCamera, EachAxisLooksAtTheLeadingEdgeMiddle) {
    // M = (0, 10, 0), T = (-2, 9, 0).
    struct Case { int axis; Vec3 eye, up; } cases[] = {
        {0, {20, 20, 0}, {0, 4, 0}},    // M + 10 (M - T): upwind of the kite
        {1, {0, 10, -30}, {0, 4, 0}},   // M + 3 (node 5 - node 13): off the first tip
        {2, {0, 30, 0}, {2, 2, 0}},     // M + 5 (node 9 - M): above the arc
    };
    std::unique_ptr<CKite> kite = arcKite();
    for (const Case& c : cases) {
        CDesignCamera camera;
        ASSERT_TRUE(designCamera(*kite, c.axis, camera)) << "axis " << c.axis;
        std::string axis = "axis " + std::to_string(c.axis);
        expectVec(camera.eye, c.eye, axis + " eye");
        expectVec(camera.centre, {0, 10, 0}, axis + " centre");
        expectVec(camera.up, c.up, axis + " up");
    }
}

// Both tips' designed positions are moved far away, yet the centre is still M, so designCamera
// must be reading position.
TEST(DesignCamera, FollowsTheFlyingShapeNotTheDesignedOne) {
    std::unique_ptr<CKite> kite = arcKite();
    for (int i : {5, 13}) kite->nodes[i]->initialPosition = Vec3(50, 50, 50);
    CDesignCamera camera;
    ASSERT_TRUE(designCamera(*kite, 0, camera));
    expectVec(camera.centre, {0, 10, 0}, "centre from position");
}

// The camera starts with known values so a refusal can be seen to leave it untouched. Axes outside
// 0 to 2 are refused, as are a kite of 31 nodes that lacks node 31 and an empty kite.
TEST(DesignCamera, RefusesUnknownAxesAndKitesWithoutTheEdges) {
    CDesignCamera camera{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    std::unique_ptr<CKite> whole = arcKite();
    for (int axis : {-1, 3, 99}) EXPECT_FALSE(designCamera(*whole, axis, camera)) << axis;
    // 31 nodes: node 31 (the trailing edge's last tip) is missing.
    std::unique_ptr<CKite> short31 = arcKite(31);
    for (int axis : {0, 1, 2}) EXPECT_FALSE(designCamera(*short31, axis, camera)) << axis;
    std::unique_ptr<CKite> empty = readKiteText("");
    EXPECT_FALSE(designCamera(*empty, 0, camera));
    expectVec(camera.eye, {1, 2, 3}, "untouched on refusal");
}

// The views sit side by side at x = 0, 205 and 410, with the third one 205 wide; the default
// rectangle gives a 100 by 100 size.
TEST(DesignViewLayout, ThreeViewsInTheTopLeftCorner) {
    struct Case { int view; int width, height; float x, y; } cases[] = {
        {0, 200, 200, 0, 0},
        {1, 200, 200, 205, 0},
        {2, 205, 200, 410, 0},
    };
    for (const Case& c : cases) {
        const CDesignRect& r = kDesignViewRects[c.view];
        CDesignSize size = designViewSize(r);
        EXPECT_EQ(size.width, c.width) << "view " << c.view;
        EXPECT_EQ(size.height, c.height) << "view " << c.view;
        EXPECT_EQ(r.x, c.x) << "view " << c.view;
        EXPECT_EQ(r.y, c.y) << "view " << c.view;
    }
    CDesignSize fallback = designViewSize(kDefaultDesignRect);
    EXPECT_EQ(fallback.width, 100);
    EXPECT_EQ(fallback.height, 100);
}

TEST(DesignViewLayout, SizeIgnoresCornerOrderAndTruncates) {
    CDesignSize size = designViewSize({300.9f, 150, 100, 20.5f});
    EXPECT_EQ(size.width, 200);
    EXPECT_EQ(size.height, 129);
}

}  // namespace
