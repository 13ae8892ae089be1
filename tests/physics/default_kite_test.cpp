#include <set>
#include <string>

#include "physics/PhysicsFixtures.h"
#include "physics/Simulation.h"

using namespace physics_test;

namespace {
// The kite that gen_kite wrote into the run directory.
std::unique_ptr<CKite> defaultKite() {
    return std::make_unique<CKite>((std::string(BREEZORA_BUILD_DIR) + "/objects/kite.k").c_str());
}

// The node on the other side of the kite's centre plane (z = 0).
int mirrorOf(int node) {
    for (int row : {5, 14, 23})
        if (node >= row && node < row + 9) return row + 8 - (node - row);
    switch (node) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 4;
    case 4: return 3;
    case 32: return 33;
    case 33: return 32;
    case 34: return 35;
    case 35: return 34;
    default: return node;
    }
}
}  // namespace

class DefaultKite : public PhysicsTest {};

TEST_F(DefaultKite, HasEveryRoleAndStartsOnTheSea) {
    auto kite = defaultKite();
    ASSERT_TRUE(kite->hasFixedRoles());
    EXPECT_NEAR(kite->nodes[0]->position.y, 13.4f, 1e-4f);
    // The bar ends are within the rider's reach.
    float reach = distance(kite->nodes[1]->position, kite->nodes[0]->position);
    EXPECT_GT(reach, 0.5f);
    EXPECT_LT(reach, 1.5f);
    EXPECT_GE(kite->pulleyCount, 1);
    // Steering lines run from the trailing-edge tips to the bar ends.
    std::set<std::pair<int, int>> strong;
    kite->forEachStrongLine([&](const CKiteStrongLine& s, int) { strong.insert({s.indexA, s.indexB}); });
    EXPECT_TRUE(strong.count({23, 1}) || strong.count({23, 2}));
    EXPECT_TRUE(strong.count({31, 1}) || strong.count({31, 2}));
}

TEST_F(DefaultKite, HalvesAreMirrorImages) {
    auto kite = defaultKite();
    kite->forEachNode([&](const CKiteNode& n, int i) {
        const Vec3& m = kite->nodes[mirrorOf(i)]->position;
        EXPECT_NEAR(m.x, n.position.x, 1e-3f) << i;
        EXPECT_NEAR(m.y, n.position.y, 1e-3f) << i;
        EXPECT_NEAR(m.z, -n.position.z, 1e-3f) << i;
    });
    // Every panel has its mirror image, so the canopy has no built-in yaw.
    std::set<std::set<int>> panels;
    kite->forEachPolygon([&](const CKitePolygon& p, int) {
        panels.insert({p.indices[0], p.indices[1], p.indices[2]});
    });
    kite->forEachPolygon([&](const CKitePolygon& p, int i) {
        std::set<int> mirrored{mirrorOf(p.indices[0]), mirrorOf(p.indices[1]), mirrorOf(p.indices[2])};
        EXPECT_TRUE(panels.count(mirrored)) << "polygon " << i;
    });
}

TEST_F(DefaultKite, StaysUpWithThePointerAtTheCentre) {
    auto kite = defaultKite();
    kite->setupControlLines(1.43f, true);
    kite->control->power = 1.19f;
    localKite = kite.get();
    for (int i = 0; i < 6250; ++i) simulationStep();  // 10 simulated seconds
    EXPECT_TRUE(allFinite(*kite));
    EXPECT_GT(kite->nodes[9]->position.y, 9.6f + 15.0f);
    EXPECT_FALSE(airborne);
}
