// The build's default kite (objects/kite.k, written by gen_kite) flown through the
// program's own input functions: it parks, steers both ways and climbs back, carries the
// rider across the wind, and survives a handle pass. A player's pointer sends a stream of
// motion events, so "the pointer held at x" is a short burst of events at x.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "FlightRunner.h"
#include "FlightScript.h"
#include "Manoeuvres.h"
#include "app/Commands.h"
#include "app/Globals.h"
#include "kite/Kite.h"
#include "physics/FlightState.h"
#include "support/ConsoleCapture.h"

namespace {

constexpr float kSeaLevel = 9.6f;
constexpr float kHighEnough = kSeaLevel + 20.0f;  // node 9 this far above the sea is flying

const char* defaultKitePath() { return BREEZORA_BUILD_DIR "/objects/kite.k"; }

// One sample per step: what the checks below read.
struct Sample {
    double t;
    Vec3 rider, riderVelocity, centre;  // node 0 and node 9
    bool airborne;
    int mode;
    bool finite;
};

class DefaultKiteFlight : public ::testing::Test {
protected:
    CFlightScript script;
    std::vector<Sample> samples;
    bool untouched = false;  // fly as if the mouse had not moved yet

    void event(double t, FlightEventKind kind, int x = 0, int y = 0, uint8_t key = 0) {
        CFlightEvent e;
        e.time = t;
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.key = key;
        script.events.push_back(e);
    }
    // The hand brings the pointer to x and keeps it there: motion events for 0.15 s.
    void pointerAt(double t, int x, int y = 384) {
        for (int i = 0; i < 15; ++i) event(t + i * 0.01, FlightEventKind::Mouse, x, y);
    }
    void hold(double t, char key) { event(t, FlightEventKind::Hold, 0, 0, uint8_t(key)); }
    void press(double t, char key) { event(t, FlightEventKind::Key, 0, 0, uint8_t(key)); }

    // Flies the default kite for the given time; onStep runs after every step.
    void fly(double seconds, const std::function<void(const CKite&)>& onStep = {}) {
        CKite kite(defaultKitePath());
        ASSERT_TRUE(kite.hasFixedRoles()) << defaultKitePath();
        resetFlightSession();
        startFlight(kite);
        if (untouched) {
            // Before the first pointer event the program holds the bar at steer 1, power 1.
            kite.control->steer = 1.0f;
            kite.control->power = 1.0f;
        }
        samples.clear();
        runFlight(script, stepsForSeconds(seconds), nullptr, 1, [&](long step) {
            bool finite = true;
            kite.forEachNode([&](CKiteNode& n, int) {
                finite = finite && isFinite(n.position) && isFinite(n.velocity);
            });
            const CKiteNode& r = *kite.nodes[KiteSlots::rider];
            samples.push_back({(step + 1) * kStepSeconds, r.position, r.velocity,
                               kite.nodes[KiteSlots::leadingEdgeMiddle]->position, airborne,
                               kite.control->mode, finite});
            if (onStep) onStep(kite);
        });
        lastEdgeRatios(kite);
    }

    const Sample& at(double t) const {
        long i = std::lround(t / kStepSeconds) - 1;
        if (i < 0) i = 0;
        if (i >= long(samples.size())) i = long(samples.size()) - 1;
        return samples[size_t(i)];
    }

    float shortestEdge = 0.0f, longestEdge = 0.0f;  // panel edges against their rest, at the end
    void lastEdgeRatios(const CKite& kite) {
        shortestEdge = 1e9f;
        longestEdge = 0.0f;
        kite.forEachPolygon([&](CKitePolygon& p, int) {
            for (int i = 0; i < 3; ++i) {
                float ratio = distance(p.nodes[i]->position, p.nodes[(i + 1) % 3]->position) / p.edgeRest[i];
                shortestEdge = std::fmin(shortestEdge, ratio);
                longestEdge = std::fmax(longestEdge, ratio);
            }
        });
    }

    // First time at or after `from` when node 9 is high enough; negative when never.
    double climbedBackAt(double from) const {
        for (const Sample& s : samples)
            if (s.t >= from && s.centre.y >= kHighEnough) return s.t;
        return -1.0;
    }
};

// The node that mirrors node i across the kite's centre plane (z = 0 at the start): the
// canopy rows run tip to tip, bar ends, feet, bridle points and board ends come in pairs.
int mirrorNode(int i) {
    for (int first : {5, 14, 23})
        if (i >= first && i < first + 9) return first + (first + 8 - i);
    const int pairs[][2] = {{1, 2}, {3, 4}, {32, 33}, {34, 35}};
    for (const auto& p : pairs) {
        if (i == p[0]) return p[1];
        if (i == p[1]) return p[0];
    }
    return i;
}

// A kite whose two halves differ yaws by itself and rolls over. Node positions and panels
// are checked with the physics tests of the default kite; here the masses and every line
// and strong line have their mirror images too.
TEST(DefaultKiteFile, MassesAndLinesAreMirrorImages) {
    CKite kite(defaultKitePath());
    ASSERT_TRUE(kite.hasFixedRoles());
    kite.forEachNode([&](CKiteNode& n, int i) {
        const CKiteNode* m = kite.node(mirrorNode(i));
        ASSERT_NE(m, nullptr) << i;
        EXPECT_EQ(n.mass, m->mass) << i;
    });
    auto expectMirroredPairs = [&](auto forEach, const char* what) {
        std::set<std::pair<int, int>> links;
        auto ordered = [](int a, int b) { return std::make_pair(std::min(a, b), std::max(a, b)); };
        forEach([&](const CKiteLine& l, int) { links.insert(ordered(l.indexA, l.indexB)); });
        for (auto link : links) {
            auto m = ordered(mirrorNode(link.first), mirrorNode(link.second));
            EXPECT_TRUE(links.count(m)) << what << " " << link.first << " " << link.second;
        }
    };
    expectMirroredPairs([&](auto f) { kite.forEachLine(f); }, "line");
    expectMirroredPairs([&](auto f) { kite.forEachStrongLine(f); }, "strong line");
}

// The canopy picture runs along the chord (s, trailing edge 0, short of the tube seam at
// the leading edge) and across the span (t, tip to tip); everything else is untextured.
TEST(DefaultKiteFile, CanopyPictureCoordinates) {
    CKite kite(defaultKitePath());
    ASSERT_TRUE(kite.hasFixedRoles());
    struct Row {
        int first;
        float s;
    } rows[] = {{5, 0.9f}, {14, 0.45f}, {23, 0.0f}};
    for (const Row& row : rows)
        for (int i = 0; i < 9; ++i) {
            const CKiteNode& n = *kite.nodes[row.first + i];
            EXPECT_FLOAT_EQ(n.texS, row.s) << row.first + i;
            EXPECT_LT(n.texS, 0.91f);
            EXPECT_FLOAT_EQ(n.texT, i / 8.0f) << row.first + i;
        }
    for (int i : {0, 1, 2, 3, 4, 32, 33, 34, 35, 36}) EXPECT_EQ(kite.nodes[i]->texS, -1.0f) << i;
}

TEST_F(DefaultKiteFlight, ParksHighWithTheRiderHeldOnTheWater) {
    fly(120.0);
    bool finite = true;
    float lowest = 1e9f;
    for (const Sample& s : samples) {
        finite = finite && s.finite;
        if (s.t >= 60.0) lowest = std::fmin(lowest, s.centre.y);
    }
    EXPECT_TRUE(finite);
    EXPECT_GE(lowest, kHighEnough) << "node 9 over the last minute";
    EXPECT_GE(shortestEdge, 0.7f);
    EXPECT_LE(longestEdge, 1.4f);
    double drift = (at(120.0).rider.x - at(60.0).rider.x) / 60.0;
    EXPECT_LT(drift, 15.0) << "rider's mean downwind speed";
    EXPECT_GT(drift, 0.0) << "the kite pulls the rider downwind";
}

TEST_F(DefaultKiteFlight, SteersEitherWayAndClimbsBackFromTheSide) {
    struct Case {
        int x;
        float side;  // sign of node 9's move across the wind
    } cases[] = {{850, -1.0f}, {174, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        script = {};
        pointerAt(20.0, c.x);
        pointerAt(22.0, 512);
        fly(32.0);
        float moved = at(22.0).centre.z - at(20.0).centre.z;
        EXPECT_GE(moved * c.side, 3.0f) << "node 9 across the wind in 2 s";
        double back = climbedBackAt(22.2);
        EXPECT_GE(back, 0.0) << "never climbed back";
        EXPECT_LE(back - 22.0, 10.0);
    }
}

// The program starts before the hand is on the mouse: the kite must get up and stay up
// with the bar where it rests before the first pointer event.
TEST_F(DefaultKiteFlight, LaunchesWithTheMouseUntouched) {
    untouched = true;
    fly(30.0);
    float lowest = 1e9f;
    for (const Sample& s : samples)
        if (s.t >= 3.0) lowest = std::fmin(lowest, s.centre.y);
    EXPECT_GE(lowest, kSeaLevel + 15.0f) << "node 9 from 3 s to 30 s";
}

// Wherever the hand holds the bar, drawn in or let out, the parked kite stays in the sky.
TEST_F(DefaultKiteFlight, HoldsItsHeightWithTheBarAnywhere) {
    for (int y : {0, 192, 384, 576, 768}) {
        SCOPED_TRACE(y);
        script = {};
        pointerAt(0.0, 512, y);
        fly(60.0);
        float lowest = 1e9f;
        for (const Sample& s : samples)
            if (s.t >= 30.0) lowest = std::fmin(lowest, s.centre.y);
        EXPECT_GE(lowest, kSeaLevel + 15.0f) << "node 9 over the last 30 s";
    }
}

TEST_F(DefaultKiteFlight, CarriesTheRiderAcrossTheWindOnTheEdge) {
    // The kite held off to one side or the other with the bar drawn in, the progressive
    // edge held: the rider runs across the wind on the water while the kite keeps flying.
    for (int x : {650, 374}) {
        SCOPED_TRACE(x);
        script = {};
        pointerAt(10.0, x, 768);
        hold(10.5, 'x');
        fly(40.5);
        float across = std::fabs(at(40.5).rider.z - at(10.5).rider.z);
        EXPECT_GE(across, 100.0f) << "rider across the wind in 30 s";
        int inAir = 0, riding = 0;
        for (const Sample& s : samples)
            if (s.t > 10.5) {
                ++riding;
                inAir += s.airborne;
            }
        EXPECT_LT(inAir * 2, riding) << "mostly on the water";
        EXPECT_GT(at(40.5).centre.y, kSeaLevel + 10.0f) << "the kite still flies";
    }
}

// In a strong wind (eight presses of 'r' raise it from 48 to 64) the kite drags the rider
// downwind fast; holding the progressive edge turns that speed upwards and the kite's
// pull carries the rider into the air. Twelve pops, one every 5 s: some of them lift the
// rider above y = 19, and each of those prints the jump statistics on landing.
TEST_F(DefaultKiteFlight, PopsIntoJumpsFromTheEdgeInAStrongWind) {
    for (int i = 0; i < 8; ++i) press(1.0 + 0.1 * i, 'r');
    for (int i = 0; i < 12; ++i) {
        hold(15.0 + 5 * i, 'x');
        event(16.0 + 5 * i, FlightEventKind::Release, 0, 0, 'x');
    }
    int high = 0;
    bool wasAirborne = false;
    float top = 0.0f;
    CConsoleCapture console;
    fly(75.0, [&](const CKite& kite) {
        if (airborne) top = std::fmax(top, kite.nodes[KiteSlots::rider]->position.y);
        if (wasAirborne && !airborne) {
            high += top > 19.0f;
            top = 0.0f;
        }
        wasAirborne = airborne;
    });
    std::string said = console.take();
    EXPECT_EQ(windSpeed, 64.0f);
    EXPECT_GE(high, 1) << "jumps above y = 19";
    EXPECT_EQ(countOccurrences(said, "max acceleration: "), high) << said;
    for (const Sample& s : samples) ASSERT_TRUE(s.finite) << s.t;
}

// Sends (see CSend) in a wind of 64, started at 15 s, with the progressive edge held.
class DefaultKiteSends : public DefaultKiteFlight {
protected:
    // Sets the script for the send; returns the flight's length.
    double scriptSend(const CSend& send) {
        CManoeuvres m;
        m.raiseWind(64.0f);
        double letGo = addSend(m, 15.0, send, true);
        script = m.script();
        return letGo + 3.0;
    }
};

// How many of the varied sends lift the rider above y = 19 and print the statistics.
TEST_F(DefaultKiteSends, SomeSendsLiftTheRiderIntoJumps) {
    int jumps = 0, statistics = 0;
    for (const CSend& send : variedSends()) {
        double seconds = scriptSend(send);
        float top = 0.0f;
        CConsoleCapture console;
        fly(seconds, [&](const CKite& kite) { top = std::fmax(top, kite.nodes[KiteSlots::rider]->position.y); });
        std::string said = console.take();
        jumps += top > 19.0f;
        statistics += countOccurrences(said, "max acceleration: ") > 0;
        EXPECT_EQ(countOccurrences(said, "max acceleration: ") > 0, top > 19.0f) << said;
        for (const Sample& s : samples) ASSERT_TRUE(s.finite) << s.t;
    }
    EXPECT_GE(jumps, 5) << "of " << variedSends().size() << " sends";
    EXPECT_EQ(statistics, jumps);
}

// A flip ('1') started as soon as the rider leaves the water after a send: in some of the
// sends the rider is still in the air, above the sea, when the flip's turn is over.
TEST_F(DefaultKiteSends, FlipStartedAtTakeOffCanCompleteInTheAir) {
    int started = 0, completedInAir = 0;
    for (const CSend& send : variedSends()) {
        double seconds = scriptSend(send);
        bool pressed = false, flipping = false;
        fly(seconds, [&](const CKite& kite) {
            const CKiteNode& rider = *kite.nodes[KiteSlots::rider];
            if (airborne && !pressed && rider.position.y > 14.6f && rider.velocity.y > 0.0f) {
                onKey('1');
                onKeyUp('1');
                pressed = flipping = true;
                ++started;
            }
            if (flipping && kite.trick->trickRate1 == 0.0f) {
                flipping = false;
                completedInAir += airborne && rider.position.y > 15.0f;
            }
        });
    }
    EXPECT_GT(started, 0);
    EXPECT_GE(completedInAir, 1) << "of " << started << " flips";
}

// Handle passes started at different moments of a parked flight. Every pass runs its
// modes 1 -> 2 -> 0 and the player hooks in as soon as it is over. While unhooked, the
// unhooked lines pull the front of the kite in and it dives; it flies on afterwards only
// when it has not reached the water by then, which some of the passes show.
TEST_F(DefaultKiteFlight, HandlePassOnTheWaterThenHookedInAgain) {
    int flewOn = 0;
    for (double start : {20.0, 25.0, 30.0, 35.0, 40.0, 45.0}) {
        SCOPED_TRACE(start);
        script = {};
        press(start, '3');
        CHandlePassWatch watch;
        fly(start + 10.0, [&](const CKite& kite) { watch.afterStep(kite); });
        EXPECT_EQ(watch.modes, (std::vector<int>{0, 1, 2, 0}));
        ASSERT_TRUE(watch.hookedAgain);
        EXPECT_EQ(unhooked, 0);
        double back = climbedBackAt(start + 2.0);
        flewOn += back >= 0.0 && at(start + 10.0).centre.y >= kHighEnough;
    }
    EXPECT_GE(flewOn, 1) << "the kite never flew on after a pass";
}

}  // namespace
