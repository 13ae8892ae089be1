/*
 * Tests how a received state is taken into a remote kite and how the kite is then placed between
 * received shapes. The network clock is swapped for fakeClock, so each test sets the time by
 * assigning fakeNow. ApplyRemoteState validates a state, shifts the four-deep history of node
 * shapes and receive intervals, and stamps lastReceiveTime. InterpolateRemoteKite then reads that
 * history and the time since the last receive to place the nodes and, from them, the pulleys.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "net/NetFixtures.h"

using namespace nettest;

namespace {
class RemoteKiteTest : public testing::Test {
protected:
    void SetUp() override {
        fakeNow = 1000;
        networkClock = fakeClock;
    }
    void TearDown() override { resetNetworkClock(); }

    // Four received shapes of node 0 (x only, newest first) and the intervals before them.
    static void setHistory(CKite& kite, const float (&x)[4], const int32_t (&intervals)[4],
                           int lastReceiveTime) {
        // Index 0 is the newest shape and the interval before it; only node 0's x is set, and y
        // and z stay zero.
        for (int h = 0; h < 4; ++h) {
            kite.nodes[0]->history[h] = {x[h], 0.0f, 0.0f};
            kite.receiveIntervals[h] = intervals[h];
        }
        kite.lastReceiveTime = lastReceiveTime;
    }
};

// Every node slot at (x, x + 1, x + 2), with the given mode.
CStateValues stateAt(float x, float mode = 1.0f) {
    CStateValues v;
    v.mode = mode;
    for (Vec3& p : v.nodes) p = {x, x + 1, x + 2};
    return v;
}
}  // namespace

// Four states 100 ms apart from time 1000. The intervals between them are 100 each. The oldest
// interval is 1000 because lastReceiveTime starts at 0. Node 39, the last carried node, holds 3,
// 2, 1, 0, newest first.
TEST_F(RemoteKiteTest, ApplyShiftsIntervalsAndShapes) {
    CKite kite(writeKite(45).c_str());
    for (int i = 0; i < 4; ++i) {
        fakeNow = 1000 + 100 * i;
        ASSERT_TRUE(ApplyRemoteState(kite, stateAt(static_cast<float>(i))));
    }
    EXPECT_EQ(kite.lastReceiveTime, 1300);
    EXPECT_EQ(kite.receiveIntervals[0], 100);
    EXPECT_EQ(kite.receiveIntervals[2], 100);
    EXPECT_EQ(kite.receiveIntervals[3], 1000);  // the first one counts from time zero
    for (int h = 0; h < 4; ++h) EXPECT_EQ(kite.nodes[39]->history[h].x, 3.0f - h);
    // Nodes past the forty that travel keep their history.
    EXPECT_EQ(kite.nodes[40]->history[0], Vec3{});
}

TEST_F(RemoteKiteTest, ApplySetsRiderValuesAsReceived) {
    CKite kite(writeKite(37).c_str());
    // Mode 2.9 lands in the integer mode as 2, and grab 1.16 is stored unchanged rather than
    // divided by the wire scale.
    CStateValues v = stateAt(1.0f, 2.9f);
    v.legPull[0] = 0.25f;
    v.grab[1] = 1.16f;
    ASSERT_TRUE(ApplyRemoteState(kite, v));
    EXPECT_EQ(kite.control->mode, 2);  // truncated
    EXPECT_EQ(kite.control->legPull[0], 0.25f);
    EXPECT_EQ(kite.control->grab[1], 1.16f);  // the sender's scale stays
}

TEST_F(RemoteKiteTest, SecondStateInTheSameMillisecondIsIgnored) {
    CKite kite(writeKite(3).c_str());
    // Both calls see fakeNow 1000, so the second returns false and leaves the history and
    // intervals untouched.
    ASSERT_TRUE(ApplyRemoteState(kite, stateAt(1.0f)));
    EXPECT_FALSE(ApplyRemoteState(kite, stateAt(2.0f)));
    EXPECT_EQ(kite.nodes[0]->history[0].x, 1.0f);
    EXPECT_EQ(kite.nodes[0]->history[1].x, 0.0f);
    EXPECT_EQ(kite.receiveIntervals[1], 0);
}

TEST_F(RemoteKiteTest, ImplausibleStatesAreDropped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        void (*spoil)(CStateValues&, float, float);
        bool applied;
    };
    // Each case spoils one value of a valid state at x = 4; a rejected state must leave
    // lastReceiveTime, node 0's history and mode at their zero start. A NaN at slot 39, beyond the
    // kite's 37 nodes, passes. On the bounds, -1e5 on x is accepted while 2e5 on z is not.
    const Case cases[] = {
        {"NaN node", [](CStateValues& v, float n, float) { v.nodes[3].y = n; }, false},
        {"infinite node", [](CStateValues& v, float, float i) { v.nodes[0].x = -i; }, false},
        {"far outside", [](CStateValues& v, float, float) { v.nodes[36].z = 2.0e5f; }, false},
        {"mode 7", [](CStateValues& v, float, float) { v.mode = 7.0f; }, false},
        {"mode -1", [](CStateValues& v, float, float) { v.mode = -1.0f; }, false},
        {"NaN mode", [](CStateValues& v, float n, float) { v.mode = n; }, false},
        {"NaN leg pull", [](CStateValues& v, float n, float) { v.legPull[1] = n; }, false},
        {"infinite grab", [](CStateValues& v, float, float i) { v.grab[0] = i; }, false},
        // Triples the kite does not take cannot poison it.
        {"NaN beyond the kite", [](CStateValues& v, float n, float) { v.nodes[39].x = n; }, true},
        {"edge of the world", [](CStateValues& v, float, float) { v.nodes[5].x = -1.0e5f; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKite kite(writeKite(37).c_str());
        CStateValues v = stateAt(4.0f);
        c.spoil(v, nan, inf);
        EXPECT_EQ(ApplyRemoteState(kite, v), c.applied);
        if (!c.applied) {
            EXPECT_EQ(kite.lastReceiveTime, 0);
            EXPECT_EQ(kite.nodes[0]->history[0], Vec3{});
            EXPECT_EQ(kite.control->mode, 0);
        }
    }
}

TEST_F(RemoteKiteTest, InterpolationFollowsTheReceivedShapes) {
    struct Case {
        const char* what;
        float history[4];
        int32_t intervals[4];
        int sinceLast;
        float x;
    };
    // The node runs from history[2] at the last receive to history[1] one interval[1] later, so it
    // trails the newest shape. With even spacing this is the line x = 1 + t, in intervals, and a
    // late datagram stops at t = 1.5, x = 2.5. For the uneven middle, cubic Hermite weights at t =
    // 0.5 give (1 + 4) / 2 + (0.5 + 4.5) / 8 = 3.125.
    const Case cases[] = {
        // Evenly spaced motion stays on its line: x = 1 + t.
        {"just after a datagram", {3, 2, 1, 0}, {100, 100, 100, 100}, 0, 1.0f},
        {"half way", {3, 2, 1, 0}, {100, 100, 100, 100}, 50, 1.5f},
        {"one interval on", {3, 2, 1, 0}, {100, 100, 100, 100}, 100, 2.0f},
        {"late datagram, capped", {3, 2, 1, 0}, {100, 100, 100, 100}, 300, 2.5f},
        // Uneven intervals: the ends are the shapes, the middle follows the tangents
        // m0 = 1.5 + 0.25 * (1 - 5) = 0.5 and m1 = 1.5 + 1 * (-2 - 4) = -4.5.
        {"uneven, start", {-2, 4, 1, 5}, {50, 100, 200, 100}, 0, 1.0f},
        {"uneven, end", {-2, 4, 1, 5}, {50, 100, 200, 100}, 100, 4.0f},
        {"uneven, middle", {-2, 4, 1, 5}, {50, 100, 200, 100}, 50, 3.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKite kite(writeKite(2).c_str());
        setHistory(kite, c.history, c.intervals, 5000);
        fakeNow = 5000 + c.sinceLast;
        InterpolateRemoteKite(kite);
        EXPECT_NEAR(kite.nodes[0]->position.x, c.x, 1e-5f);
    }
}

TEST_F(RemoteKiteTest, ZeroIntervalsShowTheNewestShape) {
    // Each set has at least one zero interval, newest or older, and in every one the node shows
    // history[0], which is 7, instead of an interpolated point 40 ms on.
    const int32_t cases[][4] = {
        {0, 0, 0, 0}, {100, 0, 0, 0}, {100, 100, 0, 0}, {100, 100, 100, 0}, {0, 100, 100, 100},
    };
    for (const auto& intervals : cases) {
        SCOPED_TRACE(testing::PrintToString(intervals));
        CKite kite(writeKite(2).c_str());
        setHistory(kite, {7, 2, 1, 0}, intervals, 5000);
        fakeNow = 5040;
        InterpolateRemoteKite(kite);
        EXPECT_EQ(kite.nodes[0]->position, (Vec3{7, 0, 0}));
    }
}

TEST_F(RemoteKiteTest, StaysFiniteWhatEverTheTiming) {
    // Bursts, long silences and a clock running backwards around the datagrams.
    CKite kite(writeKite(3).c_str());
    // A burst at 1 and 2, a minute of silence, a step back from 60002 to 59000, then another long
    // gap; after each apply the kite is placed from 0 up to 2^30 ms later.
    const int times[] = {1, 2, 60000, 60001, 60002, 59000, 120000, 120001};
    int step = 0;
    for (int t : times) {
        fakeNow = t;
        ApplyRemoteState(kite, stateAt(static_cast<float>(step++ % 3) * 1.0e4f));
        for (int later : {0, 1, 16, 1000, 1 << 30}) {
            fakeNow = t + later;
            InterpolateRemoteKite(kite);
            kite.forEachNode([](CKiteNode& n, int) { ASSERT_TRUE(isFinite(n.position)); });
        }
    }
}

TEST_F(RemoteKiteTest, PulleysTravelWithTheirNodes) {
    // Pulley positions are not in the datagram: a pulley keeps its designed place beside
    // its three nodes, also when one of them (node 41) is past the forty that travel.
    std::string text = nodeRecords(45);
    // First pulley at (5, 6, 7) on nodes 1, 2 and 3; second at (-1, 20, 4) on nodes 0, 1 and 41.
    text += ".pulley 5 6 7 0.03 1 2 3\n.pulley -1 20 4 0.03 0 1 41\n";
    CKite kite(writeFile("pulleykite.k", text).c_str());
    ASSERT_NE(kite.pulleys[1], nullptr);
    for (int i = 0; i < 4; ++i) {
        fakeNow = 1000 + 100 * i;
        // Four identical states fill the whole history, so interpolation lands every carried node
        // on (100, 101, 102).
        ASSERT_TRUE(ApplyRemoteState(kite, stateAt(100.0f)));
    }
    InterpolateRemoteKite(kite);
    auto centre = [](const CKitePulley& p, bool designed) {
        Vec3 sum{0, 0, 0};
        for (const CKiteNode* n : p.nodes) sum = sum + (designed ? n->initialPosition : n->position);
        return sum * (1.0f / 3.0f);
    };
    // The designed centre of nodes 1 to 3 is (2, 12, -2), so the first pulley sits 3 along x from
    // it; with its nodes now centred on (100, 101, 102), it must be at x = 103.
    kite.forEachPulley([&](const CKitePulley& p, int i) {
        SCOPED_TRACE(i);
        Vec3 designedOffset = p.initialPosition - centre(p, true);
        Vec3 offset = p.position - centre(p, false);
        EXPECT_NEAR(offset.x, designedOffset.x, 1e-3f);
        EXPECT_NEAR(offset.y, designedOffset.y, 1e-3f);
        EXPECT_NEAR(offset.z, designedOffset.z, 1e-3f);
    });
    // The first pulley's nodes all arrived at (100, 101, 102).
    EXPECT_NEAR(kite.pulleys[0]->position.x, 103.0f, 1e-3f);
}
