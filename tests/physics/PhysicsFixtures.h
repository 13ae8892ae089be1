#pragma once
// Kites and state for the flight-physics tests. Every test starts from the program's
// start state (globals reset, no world, no spray) and leaves it that way.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/Globals.h"
#include "kite/Kite.h"
#include "physics/FlightState.h"
#include "physics/Spray.h"
#include "support/KiteFixtures.h"

namespace physics_test {

inline void resetAll() {
    resetAppGlobals();
    resetFlightState();
    resetSpray();
    std::srand(1);
}

// Reads a kite from .k text (through a temporary file).
inline std::unique_ptr<CKite> kiteFromText(const std::string& text) { return readKiteText(text); }

inline void appendNode(std::string& text, float x, float y, float z, float mass) {
    char line[128];
    std::snprintf(line, sizeof line, ".node %g %g %g %g -1 -1\n", x, y, z, mass);
    text += line;
}

// A small flying kite of our own, independent of the default kite: a nine-station
// canopy of three rows on a shallow arc 30 units downwind, two front lines, two
// steering lines, the unhooked and handle-pass lines and one bridle pulley, in the
// slot roles the physics relies on.
inline std::string testKiteText() {
    std::string t = "test kite\n";
    appendNode(t, 0, 13.4f, 0, 40);         // 0 rider
    appendNode(t, 0.8f, 14.0f, -0.5f, 0.5f);  // 1, 2 bar ends
    appendNode(t, 0.8f, 14.0f, 0.5f, 0.5f);
    appendNode(t, 0, 10.1f, -1.1f, 1);  // 3, 4 feet
    appendNode(t, 0, 10.1f, 1.1f, 1);
    for (int row = 0; row < 3; ++row)  // 5-13 leading edge, 14-22 middle, 23-31 trailing edge
        for (int i = 0; i < 9; ++i) {
            float s = float(i - 4);
            float x = 26.0f - 0.18f * s * s + 0.8f * float(row);
            float y = 36.0f - 0.15f * s * s - 0.7f * float(row) - (row == 1 ? 0.25f : 0.0f);
            appendNode(t, x, y, 1.2f * s, row == 0 ? 0.1f : 0.05f);
        }
    appendNode(t, 24.0f, 33.5f, -2.0f, 0.05f);  // 32, 33 front-line bridle points
    appendNode(t, 24.0f, 33.5f, 2.0f, 0.05f);
    appendNode(t, 0, 10.1f, -1.1f, 1.5f);  // 34, 35 board ends
    appendNode(t, 0, 10.1f, 1.1f, 1.5f);
    appendNode(t, -1, 13.4f, 0, 0.2f);  // 36 board-normal point
    char line[64];
    for (int row = 0; row < 2; ++row)  // panels, mirrored across the centre
        for (int i = 0; i < 8; ++i) {
            int a = 5 + 9 * row + i, b = a + 1, c = a + 9, d = c + 1;
            if (i < 4)
                std::snprintf(line, sizeof line, ".polygon %d %d %d\n.polygon %d %d %d\n", a, b, d, a, d, c);
            else
                std::snprintf(line, sizeof line, ".polygon %d %d %d\n.polygon %d %d %d\n", b, a, c, b, c, d);
            t += line;
        }
    t += ".line 32 0\n.line 33 0\n.line 9 0\n";
    const int strong[16][2] = {{32, 33}, {6, 32}, {8, 32}, {32, 9}, {33, 9},  {10, 33},
                               {12, 33}, {32, 1}, {33, 2}, {32, 2}, {33, 1},  {3, 34},
                               {4, 35},  {5, 13}, {23, 1}, {31, 2}};
    for (const auto& s : strong) {
        std::snprintf(line, sizeof line, ".strongline %d %d 0\n", s[0], s[1]);
        t += line;
    }
    t += ".pulley 25 35 0 0.03 9 7 11\n";
    return t;
}

// The test kite as start-up prepares it: hooked in, trimmed, pointer at the centre.
inline std::unique_ptr<CKite> makeTestKite() {
    auto kite = kiteFromText(testKiteText());
    kite->setupControlLines(1.43f, true);
    kite->control->power = 1.19f;
    return kite;
}

// Resets every global before and after each test; the local kite is the test's own.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }

    CKite& flyTestKite() {
        kite_ = makeTestKite();
        localKite = kite_.get();
        return *kite_;
    }

    std::unique_ptr<CKite> kite_;
};

// A free node for the force-law tests.
inline std::unique_ptr<CKiteNode> makeNode(const Vec3& position, float fileMass = 1.0f) {
    const float tex[2] = {0.0f, 0.0f};
    return std::make_unique<CKiteNode>(position, tex, fileMass);
}

inline bool allFinite(const CKite& kite) {
    bool finite = true;
    kite.forEachNode([&](const CKiteNode& n, int) {
        finite = finite && isFinite(n.position) && isFinite(n.velocity);
    });
    kite.forEachPulley([&](const CKitePulley& p, int) {
        finite = finite && isFinite(p.position) && isFinite(p.velocity);
    });
    return finite;
}

}  // namespace physics_test
