/*
 * Tests simulationStep as a whole, together with the airborne switch. The step must do nothing
 * without a kite that has rider records, must keep each node's panel force for drawing, and must
 * carry the feet's airborne load into the next step. The tests also cover when the rider leaves
 * the surface or lands, and the one-time print of jump statistics. Two long runs exercise the full
 * step: a scripted flight compared bit for bit between two runs and against a stored hash, and a
 * seeded random flight over an island that must stay finite. The determinism check calls resetAll
 * before each flyTestKite so both runs start from the same state.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "physics/Airborne.h"
#include "physics/PhysicsFixtures.h"
#include "physics/RiderCommands.h"
#include "physics/Simulation.h"
#include "physics/Tricks.h"
#include "render/World.h"

using namespace physics_test;

class SimulationStep : public PhysicsTest {};

TEST_F(SimulationStep, DoesNothingWithoutAFlyableKite) {
    localKite = nullptr;
    simulationStep();  // must not crash
    // A kite file with nodes but without the rider's slots has no rider records.
    auto small = kiteFromText(".node 0 20 0 1 -1 -1\n.node 1 20 0 1 -1 -1\n.line 0 1\n");
    ASSERT_EQ(small->control, nullptr);
    localKite = small.get();
    Vec3 before = small->nodes[0]->position;
    simulationStep();
    EXPECT_EQ(small->nodes[0]->position, before);
    // Nor do the riding and trick commands.
    airborne = true;
    // Each riding and trick command is run on that kite. The rider-less kite must come out with
    // zero velocity and unhooked still 0.
    for (auto command : {jumpAction, edgeAction, progressiveEdgeAction, handlePassCommand})
        command();
    flipCommand(1);
    tuckCommand(0);
    grabCommand(1);
    EXPECT_EQ(small->nodes[0]->velocity, Vec3{});
    EXPECT_EQ(unhooked, 0);
}

// After a step every force accumulator is empty, while panelForce still holds what the panels
// received: non-zero on node 9 and zero on the rider.
TEST_F(SimulationStep, PanelForcesAreKeptForDrawing) {
    CKite& kite = flyTestKite();
    simulationStep();
    EXPECT_GT(length(kite.nodes[9]->panelForce), 0.0f) << "wind on the leading edge";
    EXPECT_EQ(kite.nodes[0]->panelForce, Vec3{}) << "no panel at the rider";
    kite.forEachNode([](const CKiteNode& n, int i) { EXPECT_EQ(n.force, Vec3{}) << i; });
}

// A rider at 30 is airborne after one step. The feet's load is then waiting in the rider's
// accumulator, and every other accumulator is empty. With the wind set to 0, the next step's panel
// copy for the rider equals that carried load.
TEST_F(SimulationStep, FeetLoadInTheAirArrivesAtTheRiderInTheNextStep) {
    CKite& kite = flyTestKite();
    CKiteNode& rider = *kite.nodes[0];
    rider.position.y = 30.0f;  // high above the sea: airborne at once
    simulationStep();
    ASSERT_TRUE(airborne);
    Vec3 carried = rider.force;
    EXPECT_NE(carried, Vec3{}) << "the feet's share waits in the rider's accumulator";
    kite.forEachNode([](const CKiteNode& n, int i) {
        if (i != 0) {
            EXPECT_EQ(n.force, Vec3{}) << i;
        }
    });
    windSpeed = 0.0f;
    simulationStep();
    EXPECT_EQ(rider.panelForce, carried) << "and is part of the next step's panel copy";
}

TEST_F(SimulationStep, RiderLeavesTheSurfaceWhenHighFastOrOverLand) {
    struct Case {
        const char* name;
        float y, vy, lean;
        bool expected;
    } cases[] = {
        {"standing", 13.4f, 0.0f, 0.0f, false},
        {"just below 14.5", 14.49f, 0.0f, 0.0f, false},
        {"at 14.5", 14.5f, 0.0f, 0.0f, true},
        {"leaning lowers the threshold", 14.0f, 0.0f, 0.6f, true},
        {"falling faster than 15", 13.4f, -15.01f, 0.0f, true},
        {"falling at 15 less a millionth", 13.4f, -15.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        CKite& kite = flyTestKite();
        airborne = false;
        lean = c.lean;
        kite.nodes[0]->position.y = c.y;
        kite.nodes[0]->velocity.y = c.vy;
        updateAirborne(kite);
        EXPECT_EQ(airborne, c.expected) << c.name;
    }
}

// updateAirborne is called twice to show the statistics print at most once. A maxHeight above 8
// prints 150 as 5 G and 9 as 4.5 m. A rider only 1.0 above the board stays airborne, yet both
// statistics are reset to 0 in every case.
TEST_F(SimulationStep, LandingPrintsTheStatisticsOfHighJumpsOnce) {
    struct Case {
        float maxHeight;
        float riderAboveBoard;
        bool printed, stillAirborne;
    } cases[] = {
        {9.0f, 3.3f, true, false},
        {8.0f, 3.3f, false, false},  // not higher than 8
        {9.0f, 1.0f, true, true},    // crouched: stays airborne, statistics restart anyway
    };
    for (const Case& c : cases) {
        CKite& kite = flyTestKite();
        airborne = true;
        maxHeight = c.maxHeight;
        maxAcceleration = 150.0f;
        // The board ends are set below the rider's 13.4, so the gap is the rider's height above
        // the board.
        kite.nodes[34]->position.y = kite.nodes[35]->position.y = 13.4f - c.riderAboveBoard;
        testing::internal::CaptureStdout();
        updateAirborne(kite);
        updateAirborne(kite);
        std::string out = testing::internal::GetCapturedStdout();
        std::string expected = c.printed ? "max acceleration: 5.000000 G, max height 4.500000 m\n" : "";
        EXPECT_EQ(out, expected) << c.maxHeight;
        EXPECT_EQ(airborne, c.stillAirborne);
        EXPECT_EQ(maxHeight, 0.0f);
        EXPECT_EQ(maxAcceleration, 0.0f);
    }
}

TEST_F(SimulationStep, OverLandTheRiderIsAirborneAndStandsOnTheGround) {
    CKite& kite = flyTestKite();
    advancedRenderTargets = shaderSupport = true;
    auto island = std::make_unique<CWorld>();
    std::memset(island->heightMap, 0, sizeof island->heightMap);
    // Only the first byte of each four-byte texel is the height; 128 everywhere makes flat land.
    for (int i = 0; i < kBitmapSize * kBitmapSize; ++i) island->heightMap[4 * i] = 128;  // height 10
    world = island.get();
    kite.nodes[0]->position.y = 10.05f;
    simulationStep();
    EXPECT_TRUE(airborne) << "land counts as airborne";
    // The rider starts at 10.05 and must end at 10.1 or higher, within 1e-4.
    EXPECT_GE(kite.nodes[0]->position.y, 10.1f - 1e-4f) << "held on the ground, not sunk into it";
    world = nullptr;
}

namespace {
// FNV-1a runs over the raw float bytes in forEachNode order, so any single changed bit of a
// position changes the hash.
uint64_t positionHash(const CKite& kite) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a over the position bits
    kite.forEachNode([&](const CKiteNode& n, int) {
        const float xyz[3] = {n.position.x, n.position.y, n.position.z};
        unsigned char bytes[sizeof xyz];
        std::memcpy(bytes, xyz, sizeof xyz);
        for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
    });
    return h;
}

// A fixed flight: steering sweeps, an edge, a jump, a flip try and a handle pass.
void fixedScenario(CKite& kite, int steps) {
    CKiteControl& c = *kite.control;
    for (int i = 0; i < steps; ++i) {
        // Steer sweeps between 0.4 and 1.6. Progressive edge fires every sixth step from 1002 to
        // 1998, followed by a jump at 2500, a flip at 2600 and a handle pass at 3000.
        c.steer = 1.0f + 0.6f * std::sin(float(i) * 0.002f);
        if (i % 6 == 0 && i > 1000 && i < 2000) progressiveEdgeAction();
        if (i == 2500) jumpAction();
        if (i == 2600) flipCommand(-1);
        if (i == 3000) handlePassCommand();
        simulationStep();
    }
}
}  // namespace

TEST_F(SimulationStep, FixedFlightIsDeterministic) {
    std::vector<Vec3> first;
    uint64_t hash[2];
    for (int run = 0; run < 2; ++run) {
        resetAll();
        CKite& kite = flyTestKite();
        fixedScenario(kite, 4000);
        hash[run] = positionHash(kite);
        std::vector<Vec3> now;
        kite.forEachNode([&](const CKiteNode& n, int) {
            now.push_back(n.position);
            now.push_back(n.velocity);
        });
        if (run == 0)
            first = now;
        else
            EXPECT_EQ(std::memcmp(first.data(), now.data(), first.size() * sizeof(Vec3)), 0);
    }
    EXPECT_EQ(hash[0], hash[1]);
    // Changes only when the flight laws change on purpose.
    EXPECT_EQ(hash[0], 0x5fcb1f0538894cb2ull) << std::hex << hash[0];
}

// The island is a single hill centred on texel (143, 128) with a radius of 6 and a height byte of
// 200 - 20d. Control changes every 50 steps and a random command runs every 97. Tricks change
// every 131 steps, the hook setting toggles every 977, and the wind changes every 5003. The shape
// is reset every 20011 steps.
TEST_F(SimulationStep, SoakWithRandomControlStaysFinite) {
    CKite& kite = flyTestKite();
    advancedRenderTargets = shaderSupport = true;
    auto island = std::make_unique<CWorld>();
    // A hill of land 300 units downwind, so riders reach ground now and then.
    for (int i = 0; i < kBitmapSize; ++i)
        for (int j = 0; j < kBitmapSize; ++j) {
            float d = std::hypot(float(i - 143), float(j - 128));
            island->heightMap[4 * (i * kBitmapSize + j)] = uint8_t(d < 6.0f ? 200 - 20 * d : 0);
        }
    world = island.get();
    std::mt19937 rng(12345);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    CKiteControl& c = *kite.control;
    void (*const commands[])() = {jumpAction, edgeAction, progressiveEdgeAction, handlePassCommand};
    testing::internal::CaptureStdout();  // the jump statistics of the wild ride
    for (int i = 0; i < 200000; ++i) {
        if (i % 50 == 0) {
            // Pointer-like control: steer eases towards a target, power follows y.
            float target = 1.0f + uniform(-1.15f, 1.15f);
            // Steer eases 20 % of the way toward its target and is clamped to [-2, 2].
            c.steer = std::fmin(2.0f, std::fmax(-2.0f, 0.8f * c.steer + 0.2f * target));
            // Hooked, power falls between 2 - 0.995 = 1.005 and 2 - 0.62 = 1.38; when unhooked it
            // is 0.5 lower.
            c.power = 2.0f - (uniform(0.0f, 768.0f) * 0.00048828125f + 0.62f) - 0.5f * float(unhooked);
        }
        if (i % 97 == 0) commands[rng() % 4]();
        if (i % 131 == 0) {
            flipCommand(rng() % 2 ? 1 : -1);
            tuckCommand(int(rng() % 2));
            grabCommand(int(rng() % 2));
        }
        if (i % 977 == 0) {
            unhooked = 1 - unhooked;
            kite.applyHookConfiguration(unhooked);
        }
        // int() truncates a value in [-45, 45) to -44..44, so the wind takes even values from -88
        // to 88.
        if (i % 5003 == 0) windSpeed = 2.0f * float(int(uniform(-45.0f, 45.0f)));
        if (i % 20011 == 0) kite.resetShape();
        if (i % 10 == 0) sprayPool.recordCount = 0;  // the frame empties the pool
        simulationStep();
        // Finiteness is checked every 100 steps, and the loop stops at the first failure so the
        // message names that step.
        if (i % 100 == 0 && !allFinite(kite)) {
            ADD_FAILURE() << "non-finite node after step " << i;
            break;
        }
    }
    // The captured jump statistics are discarded.
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(allFinite(kite));
    world = nullptr;
}
