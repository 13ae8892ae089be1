/*
 * Checks the kite records and their kite's methods. One group covers the defaults each node, line,
 * strong line, panel and pulley gets when read from .k text, and the rider's control and trick
 * records built from fixed node slots. Others cover force clamping in addForce, shape reset,
 * control-line set-up, re-measuring rest lengths and hook switching. The last walks the slot
 * tables with the forEach helpers. Most kites come from readKiteText with the nodesAlongX and
 * flyableKiteText fixtures.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kite/Kite.h"
#include "support/KiteFixtures.h"

namespace {

// A mass argument of 0.5 is stored as 0.6, and the pulley test shows 2 stored as 2.4, a factor of
// 1.2. The first texture number goes to texT and the second to texS.
TEST(KiteRecords, NodeAtCreation) {
    const float texturePair[2] = {0.25f, -1.0f};  // fifth and sixth numbers of .node
    CKiteNode n(Vec3{1, 2, 3}, texturePair, 0.5f);
    EXPECT_EQ(n.position, (Vec3{1, 2, 3}));
    EXPECT_EQ(n.initialPosition, (Vec3{1, 2, 3}));
    EXPECT_EQ(n.smoothedPosition, Vec3{});
    for (const Vec3& h : n.history) EXPECT_EQ(h, Vec3{});
    EXPECT_EQ(n.velocity, Vec3{});
    EXPECT_EQ(n.force, Vec3{});
    EXPECT_EQ(n.panelForce, Vec3{});
    EXPECT_FLOAT_EQ(n.mass, 0.6f);
    EXPECT_EQ(n.texT, 0.25f);
    EXPECT_EQ(n.texS, -1.0f);
}

// A line or strong line just read, between nodes 3 units apart.
void expectNewLine(const CKiteLine& line, const CKiteNode* a, const CKiteNode* b, float stiffness) {
    // Lines start with an extension of 1 and are active, unlike panel edges, which start at 0.
    EXPECT_EQ(line.nodeA, a);
    EXPECT_EQ(line.nodeB, b);
    EXPECT_FLOAT_EQ(line.restLength, 3.0f);
    EXPECT_EQ(line.extension, 1.0f);
    EXPECT_EQ(line.stiffness, stiffness);
    EXPECT_EQ(line.lengthFactor, 1.0f);
    EXPECT_EQ(line.active, 1);
}

// Node 4 at (0, 4, 0) makes panel nodes 0, 4, 3 a 3-4-5 triangle. Lines default to stiffness 770;
// a strong line takes its third number both as stiffness and as tag, and keeps its node indices in
// file order.
TEST(KiteRecords, LinesPolygonsAndPulleysAtCreation) {
    auto kite = readKiteText(nodesAlongX(0, 4) +
                             ".node 0 4 0 1 0 0\n"  // node 4, straight above node 0
                             ".line 0 3\n.strongline 3 0 1020\n.polygon 0 4 3\n"
                             ".pulley 0 0 3 2 0 3 4\n");
    expectNewLine(*kite->lines[0], kite->nodes[0], kite->nodes[3], 770.0f);
    const CKiteStrongLine& strong = *kite->strongLines[0];
    expectNewLine(strong, kite->nodes[3], kite->nodes[0], 1020.0f);
    EXPECT_EQ(strong.indexA, 3);
    EXPECT_EQ(strong.indexB, 0);
    EXPECT_EQ(strong.tag, 1020);

    // Edges 0->1, 1->2, 2->0 of the panel on nodes 0, 4, 3: 4, 5, 3.
    const CKitePolygon& panel = *kite->polygons[0];
    EXPECT_EQ(panel.nodes[1], kite->nodes[4]);
    EXPECT_FLOAT_EQ(panel.edgeRest[0], 4.0f);
    EXPECT_FLOAT_EQ(panel.edgeRest[1], 5.0f);
    EXPECT_FLOAT_EQ(panel.edgeRest[2], 3.0f);
    for (float e : panel.edgeExtension) EXPECT_EQ(e, 0.0f);
    EXPECT_EQ(panel.stiffness, 1860.0f);

    // Segments are measured from the pulley at (0, 0, 3) to each of its nodes, not
    // between the nodes: to node 0 it is 3, to node 3 it is sqrt(18), to node 4 5.
    const CKitePulley& pulley = *kite->pulleys[0];
    // The pulley line reads position (0, 0, 3), mass 2 and nodes 0, 3, 4; pulleys default to
    // stiffness 800.
    EXPECT_EQ(pulley.position, (Vec3{0, 0, 3}));
    EXPECT_EQ(pulley.initialPosition, (Vec3{0, 0, 3}));
    EXPECT_EQ(pulley.velocity, Vec3{});
    EXPECT_EQ(pulley.force, Vec3{});
    EXPECT_FLOAT_EQ(pulley.mass, 2.4f);
    EXPECT_EQ(pulley.nodes[0], kite->nodes[0]);
    EXPECT_FLOAT_EQ(pulley.segmentRest[0], 3.0f);
    EXPECT_FLOAT_EQ(pulley.segmentRest[1], std::sqrt(18.0f));
    EXPECT_FLOAT_EQ(pulley.segmentRest[2], 5.0f);
    for (float e : pulley.segmentExtension) EXPECT_EQ(e, 1.0f);
    EXPECT_EQ(pulley.stiffness, 800.0f);
}

// The flyable fixture fills the fixed slots: control on nodes 0, 1, 2 with board ends 34 and 35,
// and trick on nodes 0, 3, 4. Rest lengths are measured from those nodes, while stiffnesses are
// fixed and every state field starts at zero.
TEST(KiteRecords, RiderRecordsAtCreation) {
    auto kite = readKiteText(flyableKiteText());
    ASSERT_TRUE(kite->hasFixedRoles());
    EXPECT_EQ(kite->lastReceiveTime, 0);
    for (int interval : kite->receiveIntervals) EXPECT_EQ(interval, 0);

    const CKiteControl& c = *kite->control;
    EXPECT_EQ(c.nodes[0], kite->nodes[0]);
    EXPECT_EQ(c.nodes[2], kite->nodes[2]);
    EXPECT_EQ(c.boardEnds[0], kite->nodes[34]);
    EXPECT_EQ(c.boardEnds[1], kite->nodes[35]);
    EXPECT_FLOAT_EQ(c.edgeRest[0], 1.0f);  // 0 -> 1
    EXPECT_FLOAT_EQ(c.edgeRest[1], 1.0f);  // 1 -> 2
    EXPECT_FLOAT_EQ(c.edgeRest[2], 2.0f);  // 2 -> 0
    EXPECT_FLOAT_EQ(c.legRest[0], 0.25f * 34);
    EXPECT_FLOAT_EQ(c.legRest[1], 0.25f * 35);
    EXPECT_EQ(c.edgeStiffness, 4980.0f);
    EXPECT_EQ(c.legStiffness, 2600.0f);
    EXPECT_EQ(c.steer, 1.0f);
    EXPECT_EQ(c.power, 1.0f);
    EXPECT_EQ(c.active, 1);
    EXPECT_EQ(c.mode + c.autoAdvance + c.modeCounter, 0);
    EXPECT_EQ(c.passTarget, Vec3{});
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(c.legPull[k] + c.legPullTarget[k] + c.grab[k] + c.grabTarget[k], 0.0f);
        EXPECT_EQ(c.legExtension[k], 0.0f);
    }

    const CKiteTrick& t = *kite->trick;
    EXPECT_EQ(t.nodes[1], kite->nodes[3]);
    EXPECT_EQ(t.nodes[2], kite->nodes[4]);
    EXPECT_FLOAT_EQ(t.edgeRest[0], 3.0f);  // 0 -> 3
    EXPECT_FLOAT_EQ(t.edgeRest[1], 1.0f);  // 3 -> 4
    EXPECT_FLOAT_EQ(t.edgeRest[2], 4.0f);  // 4 -> 0
    EXPECT_EQ(t.stiffness, 80.0f);
    EXPECT_EQ(t.boardHalfWidth, Vec3{});
    EXPECT_EQ(t.trickRate1 + t.trickAngle1 + t.trickRate2 + t.trickAngle2, 0.0f);
}

TEST(KiteRecords, KiteWithoutTheRiderSlotsHasNoRiderRecords) {
    // Only 34 nodes, so slots 34 and 35 are empty and no rider records are built.
    auto kite = readKiteText(nodesAlongX(0, 34));  // nodes 34 and 35 missing
    EXPECT_EQ(kite->control, nullptr);
    EXPECT_EQ(kite->trick, nullptr);
    EXPECT_FALSE(kite->hasFixedRoles());
}

struct ForceCase {
    const char* name;
    Vec3 before, added, after;
};
// Lets gtest print the case name in failure messages.
void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }

// Each component is applied only if its new value is finite and below 500000 in magnitude;
// otherwise the old value stays. Examples: 499999 + 1 reaches the limit and is kept at 499999,
// while 499990 + 9.5 gives 499999.5 and is taken. A sum of -500000 is kept at -400000.
const ForceCase kForceCases[] = {
    {"adds", {1, 2, 3}, {10, -20, 30}, {11, -18, 33}},
    {"x_at_limit_kept_others_apply", {499999, 0, 0}, {1, 5, 6}, {499999, 5, 6}},
    {"y_beyond_limit_kept", {0, -400000, 0}, {7, -100000, 8}, {7, -400000, 8}},
    {"just_below_limit_taken", {0, 0, 499990}, {0, 0, 9.5f}, {0, 0, 499999.5f}},
    {"back_from_the_limit", {0, 499999, 0}, {0, -499999, 0}, {0, 0, 0}},
    {"one_huge_component", {0, 0, 0}, {1, 1e30f, 1}, {1, 0, 1}},
    {"not_a_number_ignored", {1, 1, 1}, {NAN, 2, INFINITY}, {1, 3, 1}},
};

class AddForce : public testing::TestWithParam<ForceCase> {};

// The same clamping cases run on a node and on a pulley hung three times from node 0.
TEST_P(AddForce, EachComponentStaysBelowTheLimit) {
    const ForceCase& c = GetParam();
    const float tex[2] = {0, 0};
    CKiteNode node(Vec3{}, tex, 1.0f);
    node.force = c.before;
    node.addForce(c.added.x, c.added.y, c.added.z);
    EXPECT_EQ(node.force, c.after);

    auto kite = readKiteText(nodesAlongX(0, 1));
    CKitePulley pulley(Vec3{}, kite->nodes[0], kite->nodes[0], kite->nodes[0], 0, 0, 0, 1.0f);
    pulley.force = c.before;
    pulley.addForce(c.added.x, c.added.y, c.added.z);
    EXPECT_EQ(pulley.force, c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddForce, testing::ValuesIn(kForceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A mass of 12345 marks a fixed node or pulley, and any force added to it is dropped.
TEST(AddForce, FixedNodeAndPulleyTakeNoForce) {
    auto kite = readKiteText(".node 0 0 0 12345 0 0\n.pulley 1 1 1 12345 0 0 0\n");
    kite->nodes[0]->addForce(1, 2, 3);
    kite->pulleys[0]->addForce(1, 2, 3);
    EXPECT_EQ(kite->nodes[0]->force, Vec3{});
    EXPECT_EQ(kite->pulleys[0]->force, Vec3{});
}

// resetShape copies initialPosition into position but keeps velocity and force, and leaves pulleys
// where they are.
TEST(KiteShape, ResetPutsNodesBackAndKeepsTheMotion) {
    auto kite = readKiteText(flyableKiteText());
    kite->forEachNode([](CKiteNode& n, int i) {
        n.position = Vec3{100.0f + i, 5, 5};
        n.velocity = Vec3{1, 2, 3.0f + i};
        n.force = Vec3{4, 5, 6};
    });
    kite->pulleys[0]->position = Vec3{7, 7, 7};
    kite->resetShape();
    kite->forEachNode([](const CKiteNode& n, int i) {
        EXPECT_EQ(n.position, n.initialPosition);
        EXPECT_EQ(n.velocity, (Vec3{1, 2, 3.0f + i}));
        EXPECT_EQ(n.force, (Vec3{4, 5, 6}));
    });
    EXPECT_EQ(kite->pulleys[0]->position, (Vec3{7, 7, 7}));
}

// Rest lengths and stiffnesses the control-line set-up gives the flyable fixture, at
// start-up (trim 1.43) and in the designer (trim 1.32).
struct ControlExpectation {
    float line2Rest;
    float strongRest[16];
    float strongStiffness[16];
};

ControlExpectation expectedControlLines(float hookedTrim) {
    ControlExpectation e;
    e.line2Rest = std::fabs(1.0f - 2.0f);
    for (int i = 0; i < 16; ++i) {
        e.strongRest[i] = kFlyableStrongLength[i];
        e.strongStiffness[i] = 1020.0f;
    }
    for (int i : {7, 8}) e.strongRest[i] = std::fabs(kFlyableStrongLength[i] - hookedTrim);
    for (int i : {9, 10}) {
        e.strongRest[i] = std::fabs(kFlyableStrongLength[i] - 3.015f);
        e.strongStiffness[i] = 1040.0f;
    }
    for (int i : {11, 12, 14, 15}) e.strongStiffness[i] = 1025.0f;
    return e;
}

void expectControlLines(const CKite& kite, float hookedTrim) {
    ControlExpectation e = expectedControlLines(hookedTrim);
    EXPECT_FLOAT_EQ(kite.lines[0]->restLength, 1.0f);
    EXPECT_FLOAT_EQ(kite.lines[1]->restLength, 2.0f);
    EXPECT_FLOAT_EQ(kite.lines[2]->restLength, e.line2Rest);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(kite.strongLines[i]->restLength, e.strongRest[i]);
        EXPECT_EQ(kite.strongLines[i]->stiffness, e.strongStiffness[i]);
    }
}

TEST(ControlLines, StartUpTrimsAndStartsHookedIn) {
    auto kite = readKiteText(flyableKiteText());
    kite->setupControlLines(1.43f, true);
    expectControlLines(*kite, 1.43f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(kite->lines[i]->active, i == 2 ? 0 : 1) << i;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(kite->strongLines[i]->active, (i >= 7 && i <= 10) ? 0 : 1) << i;
    EXPECT_EQ(kite->lines[2]->stiffness, 770.0f);
}

// Re-measuring before each set-up keeps the trim from accumulating, so three rounds give identical
// values, and the set-up call with false leaves the changed active flags as they were.
TEST(ControlLines, DesignerCallsGiveTheSameValuesEachTimeAndKeepTheFlags) {
    auto kite = readKiteText(flyableKiteText());
    kite->setupControlLines(1.43f, true);
    // The rider is in a trick: some flags differ from the start.
    kite->strongLines[9]->active = 1;
    kite->strongLines[14]->active = 0;
    kite->lines[0]->active = 0;
    int flags[19];
    auto snapshot = [&](int* out) {
        for (int i = 0; i < 3; ++i) out[i] = kite->lines[i]->active;
        for (int i = 0; i < 16; ++i) out[3 + i] = kite->strongLines[i]->active;
    };
    snapshot(flags);
    for (int call = 0; call < 3; ++call) {
        SCOPED_TRACE(call);
        kite->recomputeRestLengths();
        kite->setupControlLines(1.32f, false);
        expectControlLines(*kite, 1.32f);
        int now[19];
        snapshot(now);
        for (int i = 0; i < 19; ++i) EXPECT_EQ(now[i], flags[i]) << i;
    }
}

// Re-measuring reads the designed shape and zeroes panel extensions, but it leaves pulley segments
// and the control record's edge rest untouched.
TEST(ControlLines, RecomputeMeasuresTheDesignedShape) {
    auto kite = readKiteText(flyableKiteText());
    CKitePolygon& panel = *kite->polygons[0];  // nodes 5, 6, 23
    panel.edgeExtension[0] = 0.5f;
    kite->nodes[6]->initialPosition = Vec3{6, 8, 0};    // edge 5->6 now sqrt(1 + 64)
    kite->nodes[1]->position = Vec3{50, 50, 50};        // flight shape is not measured
    kite->pulleys[0]->segmentRest[0] = 99.0f;
    float controlRest = kite->control->edgeRest[0];
    kite->recomputeRestLengths();
    EXPECT_FLOAT_EQ(panel.edgeRest[0], std::sqrt(65.0f));
    EXPECT_EQ(panel.edgeExtension[0], 0.0f);
    EXPECT_FLOAT_EQ(kite->lines[0]->restLength, 1.0f);
    EXPECT_EQ(kite->pulleys[0]->segmentRest[0], 99.0f);
    EXPECT_EQ(kite->control->edgeRest[0], controlRest);
}

TEST(ControlLines, HookConfiguration) {
    auto kite = readKiteText(flyableKiteText());
    kite->setupControlLines(1.43f, true);
    for (int unhooked : {1, 0}) {
        SCOPED_TRACE(unhooked);
        kite->applyHookConfiguration(unhooked);
        for (int i : {0, 1}) EXPECT_EQ(kite->lines[i]->active, 1 - unhooked);
        EXPECT_EQ(kite->lines[2]->active, unhooked);
        for (int i : {0, 3, 4}) EXPECT_EQ(kite->strongLines[i]->active, 1 - unhooked);
        for (int i : {7, 8}) EXPECT_EQ(kite->strongLines[i]->active, unhooked);
        for (int i : {1, 2, 5, 6, 9, 10, 11}) EXPECT_EQ(kite->strongLines[i]->active, i >= 9 && i <= 10 ? 0 : 1);
    }
}

// Slots 3 and 4 are empty, so the walk stops there and never reaches the node put in slot 5.
TEST(TableWalks, StopAtTheFirstEmptySlotAndAtTheCapacity) {
    auto small = readKiteText(nodesAlongX(0, 3));
    const float tex[2] = {0, 0};
    small->nodes[5] = new CKiteNode(Vec3{}, tex, 1.0f);  // beyond a hole: never visited
    int visited = 0;
    small->forEachNode([&](const CKiteNode&, int slot) { EXPECT_EQ(slot, visited++); });
    EXPECT_EQ(visited, 3);

    // 100 entries of each kind fill the tables; each walk visits exactly 100, and node() returns
    // null for 100 and -1.
    std::string text = nodesAlongX(0, 100);
    for (int i = 0; i < 100; ++i) text += ".line 0 1\n.strongline 0 1 0\n.polygon 0 1 2\n.pulley 0 0 0 1 0 1 2\n";
    auto full = readKiteText(text);
    int counts[5] = {};
    full->forEachNode([&](const CKiteNode&, int) { ++counts[0]; });
    full->forEachLine([&](const CKiteLine&, int) { ++counts[1]; });
    full->forEachStrongLine([&](const CKiteStrongLine&, int) { ++counts[2]; });
    full->forEachPolygon([&](const CKitePolygon&, int) { ++counts[3]; });
    full->forEachPulley([&](const CKitePulley&, int) { ++counts[4]; });
    for (int c : counts) EXPECT_EQ(c, 100);
    EXPECT_EQ(full->node(100), nullptr);
    EXPECT_EQ(full->node(-1), nullptr);
}

}  // namespace
