// gen_kite <objects-dir>: writes the default kite system <objects-dir>/kite.k.
//
// The kite is a leading-edge canopy parked downwind of the rider; everything is derived
// from the parameters below, so the output is the same on every run.
//
// Parameters (scene units; the wind blows along +x, y is up, sea level is 9.6):
//   kRiderStart      rider (node 0) standing on the sea, 3.3 + 0.5 above the surface
//   kLineLength      distance from the rider to the canopy's centre
//   kElevation       angle of the lines above the sea, degrees
//   kTilt            canopy tilt against the lines, degrees: the leading edge leans
//                    towards the rider, which turns the canopy's push upwards
//   kCentreChord     chord of the centre station (node 9 -> node 27)
//   kTipChordRatio   tip chord as a share of the centre chord
//   kArcRadius       radius of the canopy's arc seen from the rider
//   kArcHalfAngle    angle of the tip stations on that arc, degrees
//   kReflex          middle row (nodes 14 to 22) moved towards the rider, share of the
//                    local chord
//   kBarDistance     distance of the bar ends from the rider
//   kBarHalfWidth    half the bar's width
//   kBridleDrop      distance of the front-line bridle points below the leading edge
//   kRiderMass ...   file masses (the reader multiplies them by 1.2)
//
// Slot roles: node 0 rider, 1-2 bar ends, 3-4 foot points, 5-13 leading edge (9 in the
// middle), 14-22 middle row, 23-31 trailing edge (27 in the middle), 32-33 the front-line
// bridle points, 34-35 board ends, 36 the board-normal point.
#include <cmath>
#include <cstdio>
#include <string>

#include "kite/Vec3.h"

namespace {

const Vec3 kRiderStart{0.0f, 13.4f, 0.0f};
constexpr float kLineLength = 40.0f;
constexpr float kElevation = 42.0f;
constexpr float kTilt = 5.0f;
constexpr float kCentreChord = 2.2f;
constexpr float kTipChordRatio = 0.55f;
constexpr float kArcRadius = 5.0f;
constexpr float kArcHalfAngle = 70.0f;
constexpr float kReflex = 0.15f;
constexpr float kBarDistance = 1.0f;
constexpr float kBarHalfWidth = 0.55f;
constexpr float kBridleDrop = 3.0f;

constexpr float kRiderMass = 45.0f;
constexpr float kBarEndMass = 0.5f;
constexpr float kFootMass = 1.0f;
constexpr float kBoardEndMass = 1.5f;
constexpr float kNormalPointMass = 0.2f;
constexpr float kLeadingEdgeMass = 0.12f;
constexpr float kCanopyMass = 0.06f;
constexpr float kBridleMass = 0.04f;
constexpr float kPulleyMass = 0.03f;

constexpr int kStations = 9;  // span stations of each canopy row
constexpr int kLeadingEdge = 5, kMiddleRow = 14, kTrailingEdge = 23;
constexpr double kPi = 3.14159265358979323846;

float radians(float degrees) { return float(degrees * kPi / 180.0); }

struct Node {
    Vec3 p;
    float mass;
    float t, s;  // texture coordinates; -1, -1 for parts drawn without the canopy texture
};

// The canopy's frame: `out` from the rider to the canopy's centre, `up` along the chord
// (towards the leading edge) before the tilt, `span` across the wind.
struct Frame {
    Vec3 out, up, span{0.0f, 0.0f, 1.0f}, centre;
};

Frame canopyFrame() {
    Frame f;
    float e = radians(kElevation);
    f.out = Vec3{std::cos(e), std::sin(e), 0.0f};
    f.up = Vec3{-std::sin(e), std::cos(e), 0.0f};
    f.centre = kRiderStart + f.out * kLineLength;
    return f;
}

// Leading edge, middle row and trailing edge of station i (0 .. kStations-1, -z to +z).
void canopyStation(const Frame& f, int i, Vec3 row[3]) {
    float share = float(i) / float(kStations - 1) * 2.0f - 1.0f;  // -1 .. 1
    float phi = radians(kArcHalfAngle) * share;
    Vec3 local = f.out * std::cos(phi) + f.span * std::sin(phi);  // outward at this station
    Vec3 onArc = f.centre + f.span * (kArcRadius * std::sin(phi)) -
                 f.out * (kArcRadius * (1.0f - std::cos(phi)));
    float chord = kCentreChord * (1.0f - (1.0f - kTipChordRatio) * share * share);
    float tilt = radians(kTilt);
    Vec3 chordDir = f.up * std::cos(tilt) - f.out * std::sin(tilt);
    row[0] = onArc + chordDir * (0.5f * chord);
    row[1] = onArc - local * (kReflex * chord);
    row[2] = onArc - chordDir * (0.5f * chord);
}

struct KiteLayout {
    Node nodes[37];
};

KiteLayout layout() {
    KiteLayout k;
    Frame f = canopyFrame();
    const Vec3 r = kRiderStart;
    Vec3 toKite = normalized(f.centre - r);
    Vec3 barCentre = r + toKite * std::sqrt(kBarDistance * kBarDistance - kBarHalfWidth * kBarHalfWidth);
    k.nodes[0] = {r, kRiderMass, -1, -1};
    k.nodes[1] = {barCentre - f.span * kBarHalfWidth, kBarEndMass, -1, -1};
    k.nodes[2] = {barCentre + f.span * kBarHalfWidth, kBarEndMass, -1, -1};
    // Feet and board ends stand 3.3 below the rider, 1.1 to either side along z.
    Vec3 foot1 = r + Vec3{0.0f, -3.3f, -1.1f}, foot2 = r + Vec3{0.0f, -3.3f, 1.1f};
    k.nodes[3] = {foot1, kFootMass, -1, -1};
    k.nodes[4] = {foot2, kFootMass, -1, -1};
    for (int i = 0; i < kStations; ++i) {
        Vec3 row[3];
        canopyStation(f, i, row);
        float s = float(i) / float(kStations - 1);
        k.nodes[kLeadingEdge + i] = {row[0], kLeadingEdgeMass, 0.0f, s};
        k.nodes[kMiddleRow + i] = {row[1], kCanopyMass, 0.5f, s};
        k.nodes[kTrailingEdge + i] = {row[2], kCanopyMass, 1.0f, s};
    }
    // Front-line bridle points hang below the leading edge, one per half of the kite.
    auto bridlePoint = [&](int a, int b) {
        Vec3 mid = (k.nodes[a].p + k.nodes[b].p) * 0.5f;
        return mid + normalized(r - mid) * kBridleDrop;
    };
    k.nodes[32] = {bridlePoint(6, 8), kBridleMass, -1, -1};
    k.nodes[33] = {bridlePoint(10, 12), kBridleMass, -1, -1};
    k.nodes[34] = {foot1, kBoardEndMass, -1, -1};
    k.nodes[35] = {foot2, kBoardEndMass, -1, -1};
    // Board normal: unit((35 - 34) x (0 - 34)), one unit from the rider.
    Vec3 normal = normalized(cross(foot2 - foot1, r - foot1));
    k.nodes[36] = {r + normal, kNormalPointMass, -1, -1};
    return k;
}

void writeNode(FILE* f, const Node& n, int slot) {
    std::fprintf(f, ".node %.4f %.4f %.4f %.4f %f %f /%d\n", n.p.x, n.p.y, n.p.z, n.mass, n.t, n.s,
                 slot);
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
void writePulleys(FILE* f, const KiteLayout& k) {
    std::fprintf(f, "\nPulleys: x y z mass, anchor, rope ends (outer bridle of each half)\n");
    const int pulleys[2][3] = {{32, 5, 7}, {33, 13, 11}};
    for (const auto& p : pulleys) {
        Vec3 ropeMid = (k.nodes[p[1]].p + k.nodes[p[2]].p) * 0.5f;
        Vec3 at = ropeMid + (k.nodes[p[0]].p - ropeMid) * 0.4f;
        std::fprintf(f, ".pulley %.3f %.3f %.3f %.3f %d %d %d\n", at.x, at.y, at.z, kPulleyMass,
                     p[0], p[1], p[2]);
    }
}

void writeKite(FILE* f) {
    KiteLayout k = layout();
    std::fprintf(f, "Breezora default kite, written by gen_kite.\n"
                    "Records start with a dot in the first column; every other line is a comment.\n"
                    "\nRider, bar and feet: node 0 rider, 1-2 bar ends, 3-4 foot points\n");
    for (int i = 0; i <= 4; ++i) writeNode(f, k.nodes[i], i);
    std::fprintf(f, "\nCanopy: 5-13 leading edge, 14-22 middle row, 23-31 trailing edge\n");
    for (int i = 5; i <= 31; ++i) writeNode(f, k.nodes[i], i);
    std::fprintf(f, "\nFront-line bridle points of the two halves\n");
    for (int i = 32; i <= 33; ++i) writeNode(f, k.nodes[i], i);
    std::fprintf(f, "\nBoard: 34-35 board ends, 36 board-normal point\n");
    for (int i = 34; i <= 36; ++i) writeNode(f, k.nodes[i], i);
    writePanels(f);
    writeLines(f);
    writeStrongLines(f);
    writePulleys(f, k);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_kite <objects-dir>\n");
        return 2;
    }
    std::string path = std::string(argv[1]) + "/kite.k";
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::fprintf(stderr, "gen_kite: cannot write %s\n", path.c_str());
        return 1;
    }
    writeKite(f);
    bool ok = std::fclose(f) == 0;
    if (!ok) std::fprintf(stderr, "gen_kite: error writing %s\n", path.c_str());
    return ok ? 0 : 1;
}
