#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "kite/DesignEdit.h"
#include "kite/Kite.h"

namespace {

// CTest runs test cases as parallel processes, so each writes its own file.
// A kite of `count` nodes laid out so that every node has a distinct position:
// node i at (i, 0.5 i, 0.25 i).
std::string writeKiteOfNodes(int count) {
    std::string path = testing::TempDir() + "design_edit_" + std::to_string(getpid()) + "_" +
                       std::to_string(count) + ".k";
    FILE* f = std::fopen(path.c_str(), "w");
    for (int i = 0; i < count; ++i)
        std::fprintf(f, ".node %d %g %g 1 0 0\n", i, 0.5 * i, 0.25 * i);
    std::fclose(f);
    return path;
}

Vec3 designed(const CKite& kite, int i) { return kite.nodes[i]->initialPosition; }
Vec3 original(int i) { return Vec3(float(i), 0.5f * i, 0.25f * i); }

struct MirrorCase {
    int selected;
    // Expected movement per node as multiples of (dx, dy, dz) = (1, 1, 1) * step, with the
    // z multiple given separately because mirrored partners move the other way in z.
    struct Moved { int node; float xy; float z; } moved[4];
    int movedCount;
};

class MirrorMove : public testing::TestWithParam<MirrorCase> {};

TEST_P(MirrorMove, MovesSelectionAndPartnersOnly) {
    const MirrorCase& c = GetParam();
    CKite kite(writeKiteOfNodes(32).c_str());
    const Vec3 d(0.02f, 0.04f, 0.06f);
    ASSERT_TRUE(mirrorMove(kite, c.selected, d));
    for (int i = 0; i < 32; ++i) {
        Vec3 expected = original(i);
        for (int m = 0; m < c.movedCount; ++m)
            if (c.moved[m].node == i) {
                expected.x += c.moved[m].xy * d.x;
                expected.y += c.moved[m].xy * d.y;
                expected.z += c.moved[m].z * d.z;
            }
        EXPECT_NEAR(designed(kite, i).x, expected.x, 1e-5) << "node " << i;
        EXPECT_NEAR(designed(kite, i).y, expected.y, 1e-5) << "node " << i;
        EXPECT_NEAR(designed(kite, i).z, expected.z, 1e-5) << "node " << i;
        EXPECT_EQ(kite.nodes[i]->position, original(i)) << "the flying shape is not edited";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryClass, MirrorMove,
    testing::Values(
        // leading edge: the node and its middle-row partner, mirrored to the other side
        MirrorCase{5, {{5, 1, 1}, {14, 1, 1}, {13, 1, -1}, {22, 1, -1}}, 4},
        MirrorCase{8, {{8, 1, 1}, {17, 1, 1}, {10, 1, -1}, {19, 1, -1}}, 4},
        MirrorCase{13, {{13, 1, 1}, {22, 1, 1}, {5, 1, -1}, {14, 1, -1}}, 4},
        // the middle of the leading edge is its own mirror: twice in x and y, z cancels
        MirrorCase{9, {{9, 2, 0}, {18, 2, 0}}, 2},
        // trailing edge: the node and its mirror image
        MirrorCase{23, {{23, 1, 1}, {31, 1, -1}}, 2},
        MirrorCase{30, {{30, 1, 1}, {24, 1, -1}}, 2},
        MirrorCase{27, {{27, 2, 0}}, 1}));

TEST(MirrorMove, RefusesNodesOutsideTheEditableEdges) {
    CKite kite(writeKiteOfNodes(32).c_str());
    for (int selected : {-1, 0, 4, 14, 22, 32, 99}) {
        EXPECT_FALSE(mirrorMove(kite, selected, Vec3(1, 1, 1))) << selected;
    }
    for (int i = 0; i < 32; ++i) EXPECT_EQ(designed(kite, i), original(i));
}

TEST(MirrorMove, KiteWithoutTheMirrorPartnerIsLeftAlone) {
    // 24 nodes: node 23 exists but its mirror image 31 does not.
    CKite kite(writeKiteOfNodes(24).c_str());
    EXPECT_FALSE(mirrorMove(kite, 23, Vec3(1, 1, 1)));
    EXPECT_EQ(designed(kite, 23), original(23));
    // Leading-edge node 5 needs node 22 (middle row of the other side), which is there.
    EXPECT_TRUE(mirrorMove(kite, 5, Vec3(0, 0, 0.5f)));
}

TEST(DesignOffset, AxisTable) {
    const float s = 0.02f;
    struct Case { int axis, key; Vec3 expected; } cases[] = {
        {0, 100, {0, 0, -s}}, {0, 102, {0, 0, s}}, {0, 101, {s, 0, 0}}, {0, 103, {-s, 0, 0}},
        {1, 100, {0, -s, 0}}, {1, 102, {0, s, 0}}, {1, 101, {s, 0, 0}}, {1, 103, {-s, 0, 0}},
        {2, 100, {0, 0, s}}, {2, 102, {0, 0, -s}}, {2, 101, {0, s, 0}}, {2, 103, {0, -s, 0}},
        {0, 104, {0, 0, 0}}, {2, 1, {0, 0, 0}}, {3, 100, {0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(designOffset(c.axis, c.key), c.expected) << "axis " << c.axis << " key " << c.key;
}

TEST(NearestDesignNode, PicksOnlyEdgeNodesAndLowerIndexOnTies) {
    CKite kite(writeKiteOfNodes(32).c_str());
    EXPECT_EQ(nearestDesignNode(kite, original(7)), 7);
    EXPECT_EQ(nearestDesignNode(kite, original(0)), 5) << "node 0 is not pickable";
    EXPECT_EQ(nearestDesignNode(kite, original(18)), 13) << "middle row is not pickable";
    // Put nodes 6 and 24 at the same place: the lower index wins.
    kite.nodes[24]->position = kite.nodes[6]->position;
    EXPECT_EQ(nearestDesignNode(kite, original(6)), 6);
    // The background lies on the far plane, further than the start distance.
    EXPECT_EQ(nearestDesignNode(kite, Vec3(1e5f, 1e5f, 1e5f)), kNoNode);
}

}  // namespace
