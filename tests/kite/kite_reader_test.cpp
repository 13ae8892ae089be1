/*
 * Tests how the kite reader turns text records into its node, line, strong line, polygon and
 * pulley tables. Most cases go through readKiteText from the fixtures and inspect the tables
 * afterwards, while missing and unreadable paths go through the CKite path constructor.
 * Parameterized tables cover three things: the .node record's defaults and mass scaling, the third
 * integer that a strong line without a tag picks up, and bad records that are skipped with one
 * console message. Further tests check the table limits and very long input lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "kite/Kite.h"
#include "support/ConsoleCapture.h"
#include "support/KiteFixtures.h"
#include "support/TempFiles.h"

namespace {

// One .node case: the input text, how many nodes it should yield, and the values expected on the
// last node. The mass is the value after reading, which is the file's mass times 1.2 unless the
// file gives 12345.
struct NodeCase {
    const char* name;
    const char* text;  // the last node it creates is checked
    int nodeCount;
    Vec3 position;
    float mass;
    float texT, texS;
};
// Lets gtest print a failing parameter by its case name instead of its raw bytes.
void PrintTo(const NodeCase& c, std::ostream* os) { *os << c.name; }

// A missing field keeps the last value read. In three_coordinates_reuse_mass_and_texture the
// second node gets mass 2 × 1.2 = 2.4 and texture 0.1, 0.2 from the first node. In
// mass_from_last_pulley the mass 3 comes from the pulley (giving 3.6), while the texture 0, 0
// comes from the last node. Lines that start with blanks, lack the dot, carry only the keyword,
// use a longer keyword, or start with ; or # create no node.
const NodeCase kNodeCases[] = {
    {"full_with_comment", ".node 1 2 3 0.5 0.25 0.75 /7\n", 1, {1, 2, 3}, 0.6f, 0.25f, 0.75f},
    {"fixed_untextured", ".node 0 0 0 12345 -1 -1\n", 1, {0, 0, 0}, 12345.0f, -1.0f, -1.0f},
    {"exponents_and_tabs", ".node\t1e1 -2.5E-1  3 2 0 1\n", 1, {10, -0.25f, 3}, 2.4f, 0, 1},
    {"no_trailing_newline", ".node 1 2 3 1 0.5 0.5", 1, {1, 2, 3}, 1.2f, 0.5f, 0.5f},
    {"leading_blank_ignored", ".node 9 9 9 1 0 0\n  .node 1 2 3 4 5 6\n", 1, {9, 9, 9}, 1.2f, 0, 0},
    {"missing_dot_ignored", ".node 9 9 9 1 0 0\nnode 1 2 3 4 5 6\n", 1, {9, 9, 9}, 1.2f, 0, 0},
    {"keyword_only_ignored", ".node 9 9 9 1 0 0\n.node\n.node \n", 1, {9, 9, 9}, 1.2f, 0, 0},
    {"longer_keyword_ignored", ".node 9 9 9 1 0 0\n.nodes 1 2 3 4 5 6\n", 1, {9, 9, 9}, 1.2f, 0, 0},
    {"three_coordinates_reuse_mass_and_texture", ".node 1 1 1 2 0.1 0.2\n.node 4 5 6 /x\n", 2,
     {4, 5, 6}, 2.4f, 0.1f, 0.2f},
    {"one_coordinate_reuses_the_rest", ".node 1 2 3 1 0.1 0.2\n.node 7\n", 2, {7, 2, 3}, 1.2f,
     0.1f, 0.2f},
    {"mass_from_last_pulley", ".node 1 1 1 2 0.1 0.2\n.node 0 0 0 1 0 0\n.pulley 5 5 5 3 0 1 1\n"
     ".node 4 5 6\n", 3, {4, 5, 6}, 3.6f, 0, 0},
    {"comment_lines_ignored", "; comment\n\n# .node 5 5 5 5 5 5\n.node 1 2 3 1 0 0\n", 1, {1, 2, 3},
     1.2f, 0, 0},
};

class NodeRecord : public testing::TestWithParam<NodeCase> {};

// Besides the field values, the reader must set initialPosition equal to position on the node
// checked.
TEST_P(NodeRecord, ReadsIntoTheNodeTable) {
    const NodeCase& c = GetParam();
    auto kite = readKiteText(c.text);
    ASSERT_EQ(kite->nodeCount, c.nodeCount);
    const CKiteNode& n = *kite->nodes[c.nodeCount - 1];
    EXPECT_FLOAT_EQ(n.position.x, c.position.x);
    EXPECT_FLOAT_EQ(n.position.y, c.position.y);
    EXPECT_FLOAT_EQ(n.position.z, c.position.z);
    EXPECT_EQ(n.initialPosition, n.position);
    EXPECT_FLOAT_EQ(n.mass, c.mass);
    EXPECT_FLOAT_EQ(n.texT, c.texT);
    EXPECT_FLOAT_EQ(n.texS, c.texS);
}

// The generator names each instance by its case name, so names must stay unique and contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, NodeRecord, testing::ValuesIn(kNodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 12345 is both the fixed-node marker and an exact mass: it is compared with EXPECT_EQ and not
// scaled. Mass 1 becomes 1.2, and 0 stays 0.
TEST(NodeRecord, FixedMassIsKeptExactlyAndOthersScale) {
    auto kite = readKiteText(".node 0 0 0 12345 0 0\n.node 0 0 0 1 0 0\n.node 0 0 0 0 0 0\n");
    ASSERT_EQ(kite->nodeCount, 3);
    EXPECT_EQ(kite->nodes[0]->mass, 12345.0f);
    EXPECT_TRUE(kite->nodes[0]->isFixed());
    EXPECT_FLOAT_EQ(kite->nodes[1]->mass, 1.2f);
    EXPECT_FALSE(kite->nodes[1]->isFixed());
    EXPECT_EQ(kite->nodes[2]->mass, 0.0f);
}

// The third integer is shared by .polygon, .pulley and .strongline: a strong line that
// leaves its tag out takes whatever was read there last.
struct TagCase {
    const char* name;
    const char* records;
    int tag;
};
void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }

// The pulley's third integer is its seventh number (0 1 5 after the four floats). In latest_wins
// the polygon's 3 replaces the earlier tag 9, and the trailing /c is ignored.
const TagCase kTagCases[] = {
    {"nothing_before", ".strongline 3 5\n", 0},
    {"polygon_third_index", ".polygon 1 2 4\n.strongline 3 5\n", 4},
    {"pulley_third_index", ".pulley 0 0 0 1 0 1 5\n.strongline 3 5\n", 5},
    {"earlier_tag", ".strongline 0 1 9\n.strongline 3 5\n", 9},
    {"line_leaves_it", ".polygon 0 1 2\n.line 3 4\n.strongline 3 5\n", 2},
    {"latest_wins", ".strongline 0 1 9\n.polygon 1 2 3\n.strongline 3 5 /c\n", 3},
};

class StrongLineTag : public testing::TestWithParam<TagCase> {};

// Six fixture nodes precede each case so indices 3 and 5 are valid. restLength is expected to be
// 2.0 in every case, so the source of the tag must not affect it.
TEST_P(StrongLineTag, ComesFromTheLastThirdInteger) {
    const TagCase& c = GetParam();
    auto kite = readKiteText(nodesAlongX(0, 6) + c.records);
    ASSERT_GE(kite->strongLineCount, 1);
    const CKiteStrongLine& s = *kite->strongLines[kite->strongLineCount - 1];
    EXPECT_EQ(s.indexA, 3);
    EXPECT_EQ(s.indexB, 5);
    EXPECT_EQ(s.tag, c.tag);
    EXPECT_FLOAT_EQ(s.restLength, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Lines, StrongLineTag, testing::ValuesIn(kTagCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KiteReader, ReadsEveryKindInFileOrderWithTrailingComments) {
    auto kite = readKiteText(nodesAlongX(0, 6) +
                             ".line 0 3 /first\n"
                             ".polygon 0 1 2 ; panel\n"
                             ".line 4\n"  // partial: second index from the last .line/.polygon
                             ".pulley 1.5 -2 3e-1 12345 0 4 5 /fixed\n"
                             ".strongline 1 2 77 trailing words\n");
    ASSERT_EQ(kite->lineCount, 2);
    EXPECT_EQ(kite->lines[0]->indexA, 0);
    EXPECT_EQ(kite->lines[0]->indexB, 3);
    EXPECT_EQ(kite->lines[1]->indexA, 4);
    EXPECT_EQ(kite->lines[1]->indexB, 1);
    EXPECT_EQ(kite->lines[1]->nodeA, kite->nodes[4]);
    ASSERT_EQ(kite->polygonCount, 1);
    EXPECT_EQ(kite->polygons[0]->indices[2], 2);
    ASSERT_EQ(kite->pulleyCount, 1);
    const CKitePulley& p = *kite->pulleys[0];
    EXPECT_FLOAT_EQ(p.position.x, 1.5f);
    EXPECT_FLOAT_EQ(p.position.z, 0.3f);
    EXPECT_EQ(p.mass, 12345.0f);
    EXPECT_EQ(p.nodes[2], kite->nodes[5]);
    ASSERT_EQ(kite->strongLineCount, 1);
    EXPECT_EQ(kite->strongLines[0]->tag, 77);
    EXPECT_EQ(kite->strongLines[1], nullptr);
}

// A path that cannot be opened prints exactly one message and leaves every table empty, with no
// control or trick object and no fixed roles.
TEST(KiteReader, MissingFileSaysSoAndLeavesTheKiteEmpty) {
    CConsoleCapture console;
    CKite kite("/nonexistent/kite.k");
    EXPECT_EQ(console.take(), "could not open /nonexistent/kite.k\n");
    EXPECT_EQ(kite.nodeCount + kite.lineCount + kite.strongLineCount + kite.polygonCount +
                  kite.pulleyCount,
              0);
    EXPECT_EQ(kite.control, nullptr);
    EXPECT_EQ(kite.trick, nullptr);
    EXPECT_FALSE(kite.hasFixedRoles());
}

// The same message is expected here as for a path that does not exist.
TEST(KiteReader, UnreadablePathSaysSo) {
    CTempDir dir;  // a folder opens on some systems but never reads
    CConsoleCapture console;
    CKite kite(dir.path().c_str());
    EXPECT_EQ(console.take(), "could not open " + dir.path() + "\n");
    EXPECT_EQ(kite.nodeCount, 0);
}

// Bad records are skipped with one console line that names the file's line, and
// reading goes on with the next line.
struct BadRecordCase {
    const char* name;
    const char* record;  // on line 4, after three nodes
    const char* says;
};
void PrintTo(const BadRecordCase& c, std::ostream* os) { *os << c.name; }

// line_to_node_read_later is rejected because an index must name a node already read; node 3 only
// arrives on the next line. 1e39 is beyond float range and is reported as not a number, like nan
// and inf. For the scaled cases, 3e38 × 1.2 = 3.6e38, which is above the float maximum of about
// 3.4e38.
const BadRecordCase kBadRecords[] = {
    {"line_to_unread_node", ".line 0 7\n", "names node 7"},
    {"line_to_node_read_later", ".line 0 3\n", "names node 3"},
    {"negative_index", ".polygon -1 0 1\n", "names node -1"},
    {"polygon_past_table", ".polygon 0 1 100000\n", "names node 100000"},
    {"pulley_rope_end", ".pulley 0 0 0 1 0 1 9\n", "names node 9"},
    {"strongline_partial", ".strongline 5\n", "names node 5"},
    {"node_nan", ".node nan 0 0 1 0 0\n", "not a number"},
    {"node_infinite_texture", ".node 0 0 0 1 inf 0\n", "not a number"},
    {"node_overflow", ".node 1e39 0 0 1 0 0\n", "not a number"},
    {"pulley_nan_mass", ".pulley 0 0 0 nan 0 1 2\n", "not a number"},
    // Finite in the file, infinite once scaled: saved as "inf", it would not read back.
    {"node_mass_overflows_when_scaled", ".node 0 0 0 3e38 0 0\n", "mass too large"},
    {"pulley_mass_overflows_when_scaled", ".pulley 0 0 0 -3e38 0 1 2\n", "mass too large"},
};

class BadRecord : public testing::TestWithParam<BadRecordCase> {};

TEST_P(BadRecord, IsSkippedWithOneLineGivingTheLineNumber) {
    const BadRecordCase& c = GetParam();
    std::string text = nodesAlongX(0, 3) + c.record + ".node 3 0 0 1 0 0\n.line 0 3\n";
    CConsoleCapture console;
    auto kite = readKiteText(text);
    std::string out = console.take();
    EXPECT_EQ(countOccurrences(out, "\n"), 1) << out;
    EXPECT_NE(out.find("line 4"), std::string::npos) << out;
    EXPECT_NE(out.find(c.says), std::string::npos) << out;
    // Nothing of the bad record was stored; the records after it were.
    EXPECT_EQ(kite->nodeCount, 4);
    EXPECT_EQ(kite->polygonCount + kite->pulleyCount + kite->strongLineCount, 0);
    ASSERT_EQ(kite->lineCount, 1);
    EXPECT_EQ(kite->lines[0]->indexB, 3);
    for (int i = 0; i < kite->nodeCount; ++i) EXPECT_TRUE(isFinite(kite->nodes[i]->position));
}

INSTANTIATE_TEST_SUITE_P(Lines, BadRecord, testing::ValuesIn(kBadRecords),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KiteReader, RecordsBeyondTheTableAreNotStored) {
    std::string text = nodesAlongX(0, 101);
    for (int i = 0; i < 101; ++i) text += ".line 0 1\n";
    CConsoleCapture console;
    auto kite = readKiteText(text);
    std::string out = console.take();
    EXPECT_EQ(kite->nodeCount, 100);
    EXPECT_EQ(kite->lineCount, 100);
    EXPECT_EQ(countOccurrences(out, "\n"), 2) << out;
    EXPECT_NE(out.find("line 101:"), std::string::npos) << out;  // the 101st node
    EXPECT_NE(out.find("line 202:"), std::string::npos) << out;  // the 101st line
    int walked = 0;
    kite->forEachNode([&](const CKiteNode&, int) { ++walked; });
    EXPECT_EQ(walked, 100);
}

TEST(KiteReader, VeryLongLinesAreReadInPiecesWithoutHarm) {
    std::string junk(5000, 'x');
    std::string blanks(3000, ' ');
    // The bad record's message must still name the file's own line (line 5).
    std::string text = nodesAlongX(0, 2) + junk + "\n;" + blanks + "\n.line 0 9\n.line 0 1\n";
    CConsoleCapture console;
    auto kite = readKiteText(text);
    std::string out = console.take();
    EXPECT_EQ(kite->nodeCount, 2);
    EXPECT_EQ(kite->lineCount, 1);
    EXPECT_NE(out.find("line 5:"), std::string::npos) << out;
}

}  // namespace
