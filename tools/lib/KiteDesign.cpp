#include "KiteDesign.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kStations = 9;  // span stations of each canopy row, tip to tip
constexpr int kLeadingEdge = 5, kMiddleRow = 14, kTrailingEdge = 23;
constexpr int kBridle1 = 32, kBridle2 = 33;
constexpr int kNodeCount = 37;
constexpr double kPi = 3.14159265358979323846;
// The canopy picture runs from the trailing edge (s = 0) towards the leading edge; its
// last tenth is the inflated tube's own seam, so the leading edge stops short of it.
constexpr float kLeadingEdgeTexS = 0.9f;

struct Parameter {
    const char* name;
    float CKiteDesign::*field;
};

const Parameter kParameters[] = {
    {"lineLength", &CKiteDesign::lineLength},
    {"elevation", &CKiteDesign::elevation},
    {"tilt", &CKiteDesign::tilt},
    {"centreChord", &CKiteDesign::centreChord},
    {"tipChordRatio", &CKiteDesign::tipChordRatio},
    {"arcRadius", &CKiteDesign::arcRadius},
    {"arcHalfAngle", &CKiteDesign::arcHalfAngle},
    {"reflex", &CKiteDesign::reflex},
    {"centreNotch", &CKiteDesign::centreNotch},
    {"bridleDrop", &CKiteDesign::bridleDrop},
    {"bridleAft", &CKiteDesign::bridleAft},
    {"barDistance", &CKiteDesign::barDistance},
    {"barHalfWidth", &CKiteDesign::barHalfWidth},
    {"riderMass", &CKiteDesign::riderMass},
    {"barEndMass", &CKiteDesign::barEndMass},
    {"footMass", &CKiteDesign::footMass},
    {"boardEndMass", &CKiteDesign::boardEndMass},
    {"normalPointMass", &CKiteDesign::normalPointMass},
    {"leadingEdgeMass", &CKiteDesign::leadingEdgeMass},
    {"canopyMass", &CKiteDesign::canopyMass},
    {"bridleMass", &CKiteDesign::bridleMass},
    {"pulleyMass", &CKiteDesign::pulleyMass},
};

float radians(float degrees) { return float(degrees * kPi / 180.0); }

struct Node {
    Vec3 p;
    float mass;
    float t, s;  // texture coordinates; -1, -1 for parts drawn without the canopy picture
};

// The canopy's frame: `out` from the rider to the canopy's centre, `up` along the chord
// (towards the leading edge) before the tilt, `span` across the wind.
struct Frame {
    Vec3 out, up, span{0.0f, 0.0f, 1.0f}, centre;
};

Frame canopyFrame(const CKiteDesign& d) {
    Frame f;
    float e = radians(d.elevation);
    f.out = Vec3{std::cos(e), std::sin(e), 0.0f};
    f.up = Vec3{-std::sin(e), std::cos(e), 0.0f};
    f.centre = d.riderStart + f.out * d.lineLength;
    return f;
}

// Unit chord direction (towards the leading edge) of every station.
Vec3 chordDirection(const CKiteDesign& d, const Frame& f) {
    float tilt = radians(d.tilt);
    return f.up * std::cos(tilt) - f.out * std::sin(tilt);
}

// Leading edge, middle row and trailing edge of station i (0 .. kStations-1, -z to +z).
void canopyStation(const CKiteDesign& d, const Frame& f, int i, Vec3 row[3]) {
    float share = float(i) / float(kStations - 1) * 2.0f - 1.0f;  // -1 .. 1
    float phi = radians(d.arcHalfAngle) * share;
    Vec3 local = f.out * std::cos(phi) + f.span * std::sin(phi);  // outward at this station
    Vec3 onArc = f.centre + f.span * (d.arcRadius * std::sin(phi)) -
                 f.out * (d.arcRadius * (1.0f - std::cos(phi)));
    float chord = d.centreChord * (1.0f - (1.0f - d.tipChordRatio) * share * share);
    Vec3 chordDir = chordDirection(d, f);
    row[0] = onArc + chordDir * (0.5f * chord);
    row[1] = onArc - local * (d.reflex * chord);
    row[2] = onArc - chordDir * (0.5f * chord);
    if (i == kStations / 2) row[2] = row[2] + chordDir * (d.centreNotch * chord);
}

struct Layout {
    Node nodes[kNodeCount];
};

Layout layout(const CKiteDesign& d) {
    Layout k;
    Frame f = canopyFrame(d);
    const Vec3 r = d.riderStart;
    Vec3 toKite = normalized(f.centre - r);
    float barReach = std::sqrt(std::fmax(d.barDistance * d.barDistance - d.barHalfWidth * d.barHalfWidth, 0.0f));
    Vec3 barCentre = r + toKite * barReach;
    k.nodes[0] = {r, d.riderMass, -1, -1};
    k.nodes[1] = {barCentre - f.span * d.barHalfWidth, d.barEndMass, -1, -1};
    k.nodes[2] = {barCentre + f.span * d.barHalfWidth, d.barEndMass, -1, -1};
    // Feet and board ends stand 3.3 below the rider, 1.1 to either side along z, where
    // the step places them on the water.
    Vec3 foot1 = r + Vec3{0.0f, -3.3f, -1.1f}, foot2 = r + Vec3{0.0f, -3.3f, 1.1f};
    k.nodes[3] = {foot1, d.footMass, -1, -1};
    k.nodes[4] = {foot2, d.footMass, -1, -1};
    const float rowS[3] = {kLeadingEdgeTexS, 0.5f * kLeadingEdgeTexS, 0.0f};
    const float rowMass[3] = {d.leadingEdgeMass, d.canopyMass, d.canopyMass};
    const int rowFirst[3] = {kLeadingEdge, kMiddleRow, kTrailingEdge};
    for (int i = 0; i < kStations; ++i) {
        Vec3 row[3];
        canopyStation(d, f, i, row);
        float t = float(i) / float(kStations - 1);
        for (int r3 = 0; r3 < 3; ++r3) k.nodes[rowFirst[r3] + i] = {row[r3], rowMass[r3], t, rowS[r3]};
    }
    // Front-line bridle points hang below the leading edge, one per half of the kite.
    auto bridlePoint = [&](int a, int b) {
        Vec3 mid = (k.nodes[a].p + k.nodes[b].p) * 0.5f;
        return mid + normalized(r - mid) * d.bridleDrop + chordDirection(d, f) * -d.bridleAft;
    };
    k.nodes[kBridle1] = {bridlePoint(6, 8), d.bridleMass, -1, -1};
    k.nodes[kBridle2] = {bridlePoint(10, 12), d.bridleMass, -1, -1};
    k.nodes[34] = {foot1, d.boardEndMass, -1, -1};
    k.nodes[35] = {foot2, d.boardEndMass, -1, -1};
    // Board normal: unit((35 - 34) x (0 - 34)), one unit from the rider.
    Vec3 normal = normalized(cross(foot2 - foot1, r - foot1));
    k.nodes[36] = {r + normal, d.normalPointMass, -1, -1};
    return k;
}

void writeNodes(FILE* f, const Layout& k, int first, int last, const char* comment) {
    std::fprintf(f, "\n%s\n", comment);
    for (int i = first; i <= last; ++i) {
        const Node& n = k.nodes[i];
        std::fprintf(f, ".node %.4f %.4f %.4f %.4f %f %f /%d\n", n.p.x, n.p.y, n.p.z, n.mass, n.t, n.s, i);
    }
}

// Each canopy quad is split into two triangles; the two halves of the kite are mirror
// images (diagonals mirrored across the centre), so the canopy has no built-in yaw.
void writePanels(FILE* f) {
    std::fprintf(f, "\nPanels: two rows of quads (leading edge to middle row, middle row to\n"
                    "trailing edge), each split into two triangles, mirrored across the centre.\n");
    const int rows[3] = {kLeadingEdge, kMiddleRow, kTrailingEdge};
    for (int r = 0; r < 2; ++r) {
        for (int i = 0; i < kStations - 1; ++i) {
            int a = rows[r] + i, b = rows[r] + i + 1;          // front edge of the quad
            int c = rows[r + 1] + i, d = rows[r + 1] + i + 1;  // back edge
            if (i < (kStations - 1) / 2) {
                std::fprintf(f, ".polygon %d %d %d\n", a, b, d);
                std::fprintf(f, ".polygon %d %d %d\n", a, d, c);
            } else {
                std::fprintf(f, ".polygon %d %d %d\n", b, a, c);
                std::fprintf(f, ".polygon %d %d %d\n", b, c, d);
            }
        }
    }
}

void writeLines(FILE* f) {
    std::fprintf(f, "\nLines (ropes, slack when pushed):\n"
                    "0, 1: front lines from the bridle points to the harness (act while hooked in)\n"
                    "2: safety leash from the leading edge's centre to the rider (acts unhooked)\n");
    std::fprintf(f, ".line 32 0\n.line 33 0\n.line 9 0\n");
}

void writeStrongLines(FILE* f) {
    std::fprintf(f, "\nStrong lines (push and pull), by slot:\n"
                    "0: spreader between the two bridle points (hooked in)\n"
                    "1, 2: bridle legs of the first half\n"
                    "3, 4: centre bridle legs (hooked in; unhooking lets the centre go)\n"
                    "5, 6: bridle legs of the second half\n"
                    "7, 8: front lines to the bar ends (unhooked)\n"
                    "9, 10: crossed front lines for the first half of a handle pass\n"
                    "11, 12: foot straps, foot points to board ends\n"
                    "13: leading-edge tip spreader\n"
                    "14, 15: steering lines, trailing-edge tips to the bar ends (let go in mode 3)\n");
    const int pairs[16][2] = {{32, 33}, {6, 32}, {8, 32},  {32, 9}, {33, 9},  {10, 33},
                              {12, 33}, {32, 1}, {33, 2},  {32, 2}, {33, 1},  {3, 34},
                              {4, 35},  {5, 13}, {23, 1}, {31, 2}};
    for (int i = 0; i < 16; ++i) std::fprintf(f, ".strongline %d %d %d\n", pairs[i][0], pairs[i][1], i);
}

// Pulleys of the outer bridle: each hangs from a bridle point, its rope running between
// the tip and the next leading-edge node, so the two share the load.
void writePulleys(FILE* f, const CKiteDesign& d, const Layout& k) {
    std::fprintf(f, "\nPulleys: x y z mass, anchor, rope ends (outer bridle of each half)\n");
    const int pulleys[2][3] = {{kBridle1, 5, 7}, {kBridle2, 13, 11}};
    for (const auto& p : pulleys) {
        Vec3 ropeMid = (k.nodes[p[1]].p + k.nodes[p[2]].p) * 0.5f;
        Vec3 at = ropeMid + (k.nodes[p[0]].p - ropeMid) * 0.4f;
        std::fprintf(f, ".pulley %.3f %.3f %.3f %.3f %d %d %d\n", at.x, at.y, at.z, d.pulleyMass, p[0],
                     p[1], p[2]);
    }
}

}  // namespace

bool setKiteDesignParameter(CKiteDesign& design, const std::string& name, float value) {
    for (const Parameter& p : kParameters) {
        if (name == p.name) {
            design.*p.field = value;
            return true;
        }
    }
    return false;
}

bool applyKiteDesignSetting(CKiteDesign& design, const std::string& setting, std::string& error) {
    size_t eq = setting.find('=');
    if (eq == std::string::npos) {
        error = "expected name=value, got '" + setting + "'";
        return false;
    }
    std::string name = setting.substr(0, eq), text = setting.substr(eq + 1);
    char* end = nullptr;
    errno = 0;
    float value = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(value)) {
        error = "'" + text + "' is not a number (for " + name + ")";
        return false;
    }
    if (!setKiteDesignParameter(design, name, value)) {
        error = "unknown design parameter '" + name + "'";
        return false;
    }
    return true;
}

void writeKiteDesign(FILE* f, const CKiteDesign& d) {
    Layout k = layout(d);
    std::fprintf(f, "Breezora default kite, written by gen_kite.\n"
                    "Records start with a dot in the first column; every other line is a comment.\n"
                    "Nodes: x y z, file mass, texture t (across the span), texture s (along the chord).\n");
    writeNodes(f, k, 0, 4, "Rider, bar and feet: node 0 rider, 1-2 bar ends, 3-4 foot points");
    writeNodes(f, k, 5, 31,
               "Canopy: 5-13 leading edge, 14-22 middle row, 23-31 trailing edge (27, its middle,\n"
               "sits forward in a notch: the boost from speed along 9 -> 27 stays tame while parked)");
    writeNodes(f, k, 32, 33, "Front-line bridle points of the two halves");
    writeNodes(f, k, 34, 36, "Board: 34-35 board ends, 36 board-normal point");
    writePanels(f);
    writeLines(f);
    writeStrongLines(f);
    writePulleys(f, d, k);
}
