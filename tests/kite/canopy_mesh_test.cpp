/*
 * Checks the canopy vertex buffer from canopyMeshVertices, read as groups of four vertices per
 * quad. The helpers sort each quad into canopy, tube or strut by its s and y values. The tests
 * then compare the counts, the column positions, where struts stand, how strut rows overlap and
 * the texture coordinates against fixed numbers. The last two tests cover canopyEdges, which takes
 * edge points from a kite's flying node positions, and the uniform names built for those points,
 * including a kite with no nodes at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "kite/CanopyEdges.h"
#include "kite/CanopyMesh.h"
#include "kite/Kite.h"

namespace {

// Quad tally by kind, filled by countQuads and read by the count test.
struct CQuadCounts {
    int canopy = 0, tube = 0, strut = 0;
};

// Points at the first of quad i's four vertices; i must stay below v.size() / 4.
const CCanopyVertex* quad(const std::vector<CCanopyVertex>& v, size_t i) { return &v[4 * i]; }

// The tests treat s equal to exactly 0.999 on all four corners as the mark of tube and strut
// quads; any other s on any corner counts the quad as canopy.
bool isTubeOrStrut(const CCanopyVertex* q) {
    for (int k = 0; k < 4; ++k)
        if (q[k].s != 0.999f) return false;
    return true;
}

// Marked quads whose corners 0 and 2 both sit at y = 1.1 count as tube and the rest as strut;
// integer division drops any trailing group of fewer than four vertices.
CQuadCounts countQuads(const std::vector<CCanopyVertex>& v) {
    CQuadCounts counts;
    for (size_t i = 0; i < v.size() / 4; ++i) {
        const CCanopyVertex* q = quad(v, i);
        if (!isTubeOrStrut(q)) ++counts.canopy;
        else if (q[0].y == 1.1f && q[2].y == 1.1f) ++counts.tube;
        else ++counts.strut;
    }
    return counts;
}

}  // namespace

// The expected counts add up to 880 + 1680 + 2240 = 4800 quads, with the strut count being seven
// columns times ten rows times 32 angle steps.
TEST(CanopyMesh, HasEightyColumnsAndFortyEightHundredQuads) {
    std::vector<CCanopyVertex> v = canopyMeshVertices();
    ASSERT_EQ(v.size(), 4u * kCanopyQuads);
    CQuadCounts counts = countQuads(v);
    EXPECT_EQ(counts.canopy, 80 * 11);
    EXPECT_EQ(counts.tube, 80 * 21);
    EXPECT_EQ(counts.strut, 7 * 10 * 32);

    // Each quad's first x names its column; 80 distinct values start at 1.0 and step by 0.1.
    std::set<float> columns;
    for (size_t i = 0; i < v.size() / 4; ++i) columns.insert(quad(v, i)[0].x);
    EXPECT_EQ(columns.size(), static_cast<size_t>(kCanopyColumns));
    EXPECT_EQ(*columns.begin(), 1.0f);
    // Repeated single-precision addition of 0.1 ends just short of 8.9.
    EXPECT_FLOAT_EQ(*columns.rbegin(), 8.8999977f);
    EXPECT_LT(*columns.rbegin(), 8.9f);
}

// Corner x values reach just under 9, so floor(x) stays within 1 to 8 even on the last column's
// right edge.
TEST(CanopyMesh, SegmentIndexStaysWhereTheShaderCanReadFourPoints) {
    float widest = 0.0f;
    for (const CCanopyVertex& c : canopyMeshVertices()) {
        widest = std::max(widest, c.x);
        int segment = static_cast<int>(std::floor(c.x));
        ASSERT_GE(segment, 1) << "x " << c.x;
        ASSERT_LE(segment, 8) << "x " << c.x;  // reads points segment - 1 .. segment + 2
    }
    EXPECT_FLOAT_EQ(widest, 8.9999981f);
    EXPECT_EQ(std::floor(widest), 8.0f);
}

// A strut quad is marked and has different y on corners 0 and 1; columns 4, 6 and the last column
// (8.9) must have none.
TEST(CanopyMesh, StrutsStandAtTheSevenColumnsOnly) {
    std::vector<CCanopyVertex> v = canopyMeshVertices();
    std::set<float> strutColumns;
    for (size_t i = 0; i < v.size() / 4; ++i) {
        const CCanopyVertex* q = quad(v, i);
        if (isTubeOrStrut(q) && q[0].y != q[1].y) strutColumns.insert(q[0].x);
    }
    const float expected[] = {1, 2, 3, 5, 7, 8, 8.8f};
    ASSERT_EQ(strutColumns.size(), 7u);
    int k = 0;
    for (float u : strutColumns) EXPECT_NEAR(u, expected[k++], 0.01f);
    EXPECT_FALSE(canopyColumnHasStrut(4.0f));
    EXPECT_FALSE(canopyColumnHasStrut(6.0f));
    EXPECT_FALSE(canopyColumnHasStrut(8.9f));
}

// Column 1 emits its 11 canopy quads, then its 21 tube quads, then its struts, so quad 32 is the
// first strut; rows are 0.2 tall and start every 0.1, overlapping by half.
TEST(CanopyMesh, StrutRowsOverlapByHalfAndGoRoundTheTube) {
    std::vector<CCanopyVertex> v = canopyMeshVertices();
    // First strut quad: column 1, the first row from 0 to 0.2, the first angle step.
    size_t firstStrut = 11 + 21;
    const CCanopyVertex* q = quad(v, firstStrut);
    EXPECT_EQ(q[0].x, 1.0f);
    EXPECT_EQ(q[0].y, 0.0f);
    EXPECT_FLOAT_EQ(q[1].y, 0.2f);
    EXPECT_EQ(q[0].w, 0.0f);
    EXPECT_FLOAT_EQ(q[2].w, 0.2f);
    // The second row starts 0.1 up, 32 quads later.
    EXPECT_FLOAT_EQ(quad(v, firstStrut + 32)[0].y, 0.1f);
}

// Marked quads take t from canopySpanCoordinate(x); canopy quads take s = y / 1.1 and t = (x - 1)
// / 7.9, so x = 1 gives t = 0 and x = 8.9 gives t = 1.
TEST(CanopyMesh, TextureRunsChordwiseThenSpanwise) {
    std::vector<CCanopyVertex> v = canopyMeshVertices();
    for (size_t i = 0; i < v.size() / 4; ++i) {
        const CCanopyVertex* q = quad(v, i);
        if (isTubeOrStrut(q)) {
            EXPECT_FLOAT_EQ(q[0].t, canopySpanCoordinate(q[0].x));
            continue;
        }
        for (int k = 0; k < 4; ++k) {
            ASSERT_FLOAT_EQ(q[k].s, q[k].y / 1.1f);
            ASSERT_FLOAT_EQ(q[k].t, (q[k].x - 1.0f) / 7.9f);
        }
    }
    EXPECT_EQ(canopySpanCoordinate(1.0f), 0.0f);
    EXPECT_NEAR(canopySpanCoordinate(8.9f), 1.0f, 1e-6f);
    // The canopy strip's last quad reaches past the leading edge, to 1.1.
    EXPECT_NEAR(quad(v, 10)[2].y, 1.1f, 1e-5f);
}

// Nodes are placed by hand at (i, 2i, -i), with initialPosition moved away to prove the edges read
// position. The sampled cases fit element k from 1 to 9 reading leading node k + 4 and trailing
// node k + 22, while elements 0 and 10 use node 1 and node 2 for both edges. A trailing index of
// 11 is out of range and gives an empty name.
TEST(CanopyEdges, CurvesRunFromBarEndOverTheEdgeNodesToBarEnd) {
    CKite kite("/nonexistent/kite.k");
    const float tex[2] = {0, 0};
    for (int i = 0; i < KiteSlots::minNodes; ++i) {
        kite.nodes[i] = new CKiteNode(Vec3(float(i), 2.0f * i, -float(i)), tex, 1.0f);
        kite.nodes[i]->initialPosition = Vec3(99, 99, 99);  // drawing reads the simulated shape
    }
    kite.nodeCount = KiteSlots::minNodes;
    CCanopyEdges edges = canopyEdges(kite);
    struct {
        int element, leadingNode, trailingNode;
    } cases[] = {{0, 1, 1}, {1, 5, 23}, {5, 9, 27}, {9, 13, 31}, {10, 2, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(edges.leading[c.element], kite.nodes[c.leadingNode]->position) << c.element;
        EXPECT_EQ(edges.trailing[c.element], kite.nodes[c.trailingNode]->position) << c.element;
    }
    EXPECT_STREQ(leadingEdgeUniformName(0), "kitepointsLE[0]");
    EXPECT_STREQ(leadingEdgeUniformName(10), "kitepointsLE[10]");
    EXPECT_STREQ(trailingEdgeUniformName(7), "kitepointsTE[7]");
    EXPECT_STREQ(trailingEdgeUniformName(11), "");
}

// The kite file does not exist, so no nodes are loaded; every edge point must come back as the
// zero vector.
TEST(CanopyEdges, KiteWithoutEdgeNodesGivesOriginNotACrash) {
    CKite kite("/nonexistent/kite.k");
    CCanopyEdges edges = canopyEdges(kite);
    EXPECT_EQ(edges.leading[5], Vec3());
    EXPECT_EQ(edges.trailing[10], Vec3());
}
