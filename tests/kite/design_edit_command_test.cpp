/*
 * Checks designEditCommand, which takes a selected node, a view axis and a key code. On success it
 * moves the designed shape (initialPosition), re-measures every rest length, trims the control
 * lines and calls the step callback once; on refusal it changes nothing and calls no step. The
 * callback bumps a global counter that each fixture zeroes in SetUp. expectMeasuredAndTrimmed
 * states the rest lengths and stiffnesses any edit must leave, and the tests apply it after single
 * edits and after long random runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kite/DesignEditCommand.h"
#include "kite/Kite.h"
#include "support/KiteFixtures.h"

namespace {

// Arrow key codes as designEditCommand reads them; 104 in the cases stands for another special
// key.
constexpr int kLeft = 100, kUp = 101, kRight = 102, kDown = 103;

// Global so the plain function pointer passed as the step callback can reach it; zeroed in SetUp
// so counts from earlier tests do not carry over.
int stepsRun = 0;
void countStep() { ++stepsRun; }

class DesignEditCommand : public testing::Test {
protected:
    void SetUp() override { stepsRun = 0; }
};

// Measures between designed positions, not flying ones.
float designedLength(const CKiteLine& l) {
    return distance(l.nodeA->initialPosition, l.nodeB->initialPosition);
}

// Every rest length as the designer leaves it: measured on the designed shape, with the
// control lines trimmed as after an edit.
void expectMeasuredAndTrimmed(const CKite& kite, const std::string& when) {
    kite.forEachLine([&](const CKiteLine& l, int i) {
        float expected = designedLength(l);
        if (i == 2) expected = std::fabs(expected - 2.0f);
        EXPECT_NEAR(l.restLength, expected, 1e-4) << when << ", line " << i;
    });
    kite.forEachStrongLine([&](const CKiteStrongLine& s, int i) {
        float measured = designedLength(s);
        float expected = measured;
        float stiffness = 1020.0f;
        if (i == 7 || i == 8) expected = std::fabs(measured - 1.32f);
        if (i == 9 || i == 10) {
            expected = std::fabs(measured - 3.015f);
            stiffness = 1040.0f;
        }
        if (i == 11 || i == 12 || i == 14 || i == 15) stiffness = 1025.0f;
        EXPECT_NEAR(s.restLength, expected, 1e-4) << when << ", strong line " << i;
        EXPECT_EQ(s.stiffness, stiffness) << when << ", strong line " << i;
    });
    kite.forEachPolygon([&](const CKitePolygon& p, int i) {
        for (int e = 0; e < 3; ++e) {
            float measured = distance(p.nodes[e]->initialPosition, p.nodes[(e + 1) % 3]->initialPosition);
            EXPECT_NEAR(p.edgeRest[e], measured, 1e-4) << when << ", panel " << i << " edge " << e;
            EXPECT_EQ(p.edgeExtension[e], 0.0f) << when << ", panel " << i << " edge " << e;
        }
    });
}

// Designed positions in table order, compared as whole vectors.
std::vector<Vec3> designedShape(const CKite& kite) {
    std::vector<Vec3> shape;
    kite.forEachNode([&](const CKiteNode& n, int) { shape.push_back(n.initialPosition); });
    return shape;
}

// Flattens lines, then strong lines, then three edges per panel, so any re-measure shows up as a
// difference.
std::vector<float> restLengths(const CKite& kite) {
    std::vector<float> lengths;
    kite.forEachLine([&](const CKiteLine& l, int) { lengths.push_back(l.restLength); });
    kite.forEachStrongLine([&](const CKiteStrongLine& s, int) { lengths.push_back(s.restLength); });
    kite.forEachPolygon([&](const CKitePolygon& p, int) {
        for (float r : p.edgeRest) lengths.push_back(r);
    });
    return lengths;
}

// moved holds up to four nodes with the offset each gets; only the first movedCount entries count.
struct EditCase {
    const char* name;
    int axis, key, selected;
    struct Moved { int node; Vec3 by; } moved[4];
    int movedCount;
};

class DesignEditMoves : public testing::TestWithParam<EditCase> {
protected:
    void SetUp() override { stepsRun = 0; }
};

// The 0.7 extension must be zeroed by the re-measure. The flying shape must stay at before, which
// holds because the fixture reads position equal to initialPosition.
TEST_P(DesignEditMoves, MovesMeasuresTrimsAndStepsOnce) {
    const EditCase& c = GetParam();
    std::unique_ptr<CKite> kite = readKiteText(flyableKiteText());
    std::vector<Vec3> before = designedShape(*kite);
    // A panel mid-stretch: the new rest lengths start it from rest.
    kite->polygons[0]->edgeExtension[1] = 0.7f;
    ASSERT_TRUE(designEditCommand(*kite, c.selected, c.axis, c.key, countStep));
    EXPECT_EQ(stepsRun, 1);
    for (size_t i = 0; i < before.size(); ++i) {
        Vec3 expected = before[i];
        for (int m = 0; m < c.movedCount; ++m)
            if (c.moved[m].node == static_cast<int>(i)) expected += c.moved[m].by;
        const Vec3& actual = kite->nodes[i]->initialPosition;
        EXPECT_NEAR(actual.x, expected.x, 1e-6) << c.name << ", node " << i;
        EXPECT_NEAR(actual.y, expected.y, 1e-6) << c.name << ", node " << i;
        EXPECT_NEAR(actual.z, expected.z, 1e-6) << c.name << ", node " << i;
        EXPECT_EQ(kite->nodes[i]->position, before[i]) << "the edit itself leaves the flying shape";
    }
    expectMeasuredAndTrimmed(*kite, c.name);
}

// Offsets use a step of 0.02. Mirrored partners move opposite in z. The middle nodes 9 and 27 are
// their own mirrors and move by 0.04 in x or y.
INSTANTIATE_TEST_SUITE_P(
    ArrowKeys, DesignEditMoves,
    testing::Values(
        EditCase{"right in the axis 2 view, node 5", 2, kRight, 5,
                 {{5, {0, 0, -0.02f}}, {14, {0, 0, -0.02f}}, {13, {0, 0, 0.02f}}, {22, {0, 0, 0.02f}}}, 4},
        EditCase{"up in the axis 0 view, middle node 9", 0, kUp, 9,
                 {{9, {0.04f, 0, 0}}, {18, {0.04f, 0, 0}}}, 2},
        EditCase{"left in the axis 1 view, trailing middle 27", 1, kLeft, 27,
                 {{27, {0, -0.04f, 0}}}, 1},
        EditCase{"down in the axis 1 view, trailing node 30", 1, kDown, 30,
                 {{30, {-0.02f, 0, 0}}, {24, {-0.02f, 0, 0}}}, 2},
        // Any other special key moves nothing, yet re-measures and steps.
        EditCase{"page up in the axis 0 view, node 7", 0, 104, 7, {}, 0}),
    [](const testing::TestParamInfo<EditCase>& info) { return "case" + std::to_string(info.index); });

// A selection of -1 is refused for every axis and arrow, with no step and no re-measure.
TEST_F(DesignEditCommand, ArrowWithNothingSelectedDoesNothing) {
    std::unique_ptr<CKite> kite = readKiteText(flyableKiteText());
    std::vector<Vec3> shape = designedShape(*kite);
    std::vector<float> lengths = restLengths(*kite);
    for (int axis = 0; axis < 3; ++axis)
        for (int key : {kLeft, kUp, kRight, kDown})
            EXPECT_FALSE(designEditCommand(*kite, -1, axis, key, countStep)) << axis << " " << key;
    EXPECT_EQ(stepsRun, 0) << "no simulation step without a selection";
    EXPECT_EQ(designedShape(*kite), shape);
    EXPECT_EQ(restLengths(*kite), lengths) << "not even re-measured";
}

// Each case lacks a needed mirror partner, offers no edge nodes, or selects a node off the edges
// or past the table; each must be refused with nothing changed.
TEST_F(DesignEditCommand, KiteLackingTheNodesIsLeftAlone) {
    struct Case { const char* what; int nodes; int selected; } cases[] = {
        {"mirror partner 22 of node 5 missing", 20, 5},
        {"trailing mirror 31 of node 23 missing", 30, 23},
        {"no edge nodes at all", 4, 9},
        {"selection off the edges", 37, 14},
        {"selection out of range", 37, 120},
    };
    for (const Case& c : cases) {
        std::string text = nodesAlongX(0, c.nodes) + ".line 0 1\n.strongline 0 2 0\n";
        std::unique_ptr<CKite> kite = readKiteText(text);
        std::vector<Vec3> shape = designedShape(*kite);
        std::vector<float> lengths = restLengths(*kite);
        EXPECT_FALSE(designEditCommand(*kite, c.selected, 0, kUp, countStep)) << c.what;
        EXPECT_EQ(designedShape(*kite), shape) << c.what;
        EXPECT_EQ(restLengths(*kite), lengths) << c.what;
    }
    EXPECT_EQ(stepsRun, 0);
}

// Start-up hooks the kite in, so the active flags differ from their read defaults before the edits
// begin.
TEST_F(DesignEditCommand, ManyEditsKeepTheTrimsAndTheLineSwitches) {
    std::unique_ptr<CKite> kite = readKiteText(flyableKiteText());
    kite->setupControlLines(1.43f, true);  // as start-up leaves it: hooked in
    std::vector<int32_t> active;
    kite->forEachLine([&](const CKiteLine& l, int) { active.push_back(l.active); });
    kite->forEachStrongLine([&](const CKiteStrongLine& s, int) { active.push_back(s.active); });

    // The editable nodes: leading edge 5 to 13 and trailing edge 23 to 31.
    const int selectable[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 23, 24, 25, 26, 27, 28, 29, 30, 31};
    unsigned seed = 12345;
    const int edits = 300;
    for (int e = 0; e < edits; ++e) {
        // A fixed linear congruential seed makes the 300 edits repeat identically on every run.
        seed = seed * 1103515245u + 12345u;
        int selected = selectable[(seed >> 8) % 18];
        int axis = (seed >> 16) % 3;
        int key = kLeft + static_cast<int>((seed >> 20) % 4);
        ASSERT_TRUE(designEditCommand(*kite, selected, axis, key, countStep));
        // Checking every 50 edits shows the trims do not pile up, since each edit re-measures
        // before trimming.
        if (e % 50 == 49) expectMeasuredAndTrimmed(*kite, "after " + std::to_string(e + 1) + " edits");
    }
    EXPECT_EQ(stepsRun, edits) << "one step per edit";
    EXPECT_EQ(kite->strongLines[9]->stiffness, 1040.0f);
    EXPECT_EQ(kite->strongLines[10]->stiffness, 1040.0f);
    std::vector<int32_t> activeAfter;
    kite->forEachLine([&](const CKiteLine& l, int) { activeAfter.push_back(l.active); });
    kite->forEachStrongLine([&](const CKiteStrongLine& s, int) { activeAfter.push_back(s.active); });
    EXPECT_EQ(activeAfter, active) << "the designer's trim leaves the line switches alone";
}

}  // namespace
