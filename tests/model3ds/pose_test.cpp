#include <gtest/gtest.h>

#include <cmath>

#include "app/Globals.h"
#include "kite/Kite.h"
#include "model3ds/Rider.h"
#include "physics/FlightState.h"

namespace {
const Vec3 kRiderAt{0, 13.4f, 0}, kBoardEnd1{0, 10.1f, -1.1f}, kBoardEnd2{0, 10.1f, 1.1f};

// The rider, bar and board nodes of a rider standing upright on a level board.
void makeStandingKite(CKite& kite) {
    const float texture[2] = {0, 0};
    for (int i = 0; i < KiteSlots::minNodes; ++i) {
        Vec3 at{0, 14, 0};
        if (i == KiteSlots::rider) at = kRiderAt;
        if (i == KiteSlots::boardEnd1) at = kBoardEnd1;
        if (i == KiteSlots::boardEnd2) at = kBoardEnd2;
        kite.nodes[i] = new CKiteNode(at, texture, 1.0f);
    }
    kite.nodeCount = KiteSlots::minNodes;
    kite.control = new CKiteControl(kite.nodes[0], kite.nodes[1], kite.nodes[2], kite.nodes[34],
                                    kite.nodes[35]);
}

void expectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class RiderPose : public testing::Test {
protected:
    CKite kite{"/nonexistent/standing.k"};
    CRider figure{new C3DModel};
    void SetUp() override {
        resetFlightState();
        resetAppGlobals();
        makeStandingKite(kite);
    }
    void TearDown() override {
        resetFlightState();
        resetAppGlobals();
    }
};
}  // namespace

TEST(KneeBend, FollowsTheTwoSegmentLeg) {
    struct Case {
        float distance;
        float bend;
    };
    const Case cases[] = {
        {3.0f, 0.01f},                        // straight leg still bends a little
        {3.5f, 0.01f},                        // stretched beyond the legs' length
        {2.0f, std::sqrt(5.0f) / 2.0f},
        {0.0f, 1.5f},
        {2.99995f, 0.01f},
    };
    for (const Case& c : cases) EXPECT_NEAR(kneeBend(c.distance), c.bend, 1e-5f) << c.distance;
}

TEST_F(RiderPose, StandingRiderJoints) {
    localKite = &kite;
    figure.PoseRider(kite);
    using namespace RiderJoints;
    expectNear(boardNormal, {-1, 0, 0});
    expectNear(bodyAxis, {0, 1, 0});
    expectNear(figure.joints[hip], kRiderAt);
    expectNear(figure.joints[foot1], kBoardEnd1);
    expectNear(figure.joints[foot2], kBoardEnd2);
    // Feet 3.48 from the hip: legs straight, knees forward by the minimum bend.
    expectNear(figure.joints[knee1], {0.01f, 11.75f, -0.55f});
    expectNear(figure.joints[knee2], {0.01f, 11.75f, 0.55f});
    expectNear(figure.joints[neck], {0, 15.4f, 0});
    expectNear(figure.joints[shoulder1], {0, 14.2f, -0.7f});
    expectNear(figure.joints[shoulder2], {0, 14.2f, 0.7f});
}

TEST_F(RiderPose, GrabLiftsTheFootAndBendsTheKnee) {
    kite.nodes[0]->position = {0, 12.1f, 0};
    kite.nodes[34]->position = {0, 10.1f, -0.0f};
    kite.nodes[35]->position = {0, 10.1f, 1.0f};
    kite.control->grab[1] = 0.5f;
    figure.PoseRider(kite);
    using namespace RiderJoints;
    // boardNormal is -x again; the second foot moves 1.16 along it.
    expectNear(figure.joints[foot2], {-1.16f, 10.1f, 1.0f});
    // The first foot is 2 below the hip: the knee bends sqrt(5)/2 forward (+x).
    expectNear(figure.joints[knee1], {std::sqrt(5.0f) / 2.0f, 11.1f, 0});
}

TEST_F(RiderPose, BodyAxisFollowsOnlyTheLocalKite) {
    bodyAxis = {7, 7, 7};
    figure.PoseRider(kite);  // localKite is another kite (none)
    EXPECT_EQ(bodyAxis, Vec3(7, 7, 7));
    expectNear(boardNormal, {-1, 0, 0});
}

TEST_F(RiderPose, KiteWithoutRiderKeepsThePose) {
    CKite empty("/nonexistent/empty.k");
    figure.PoseRider(kite);
    const Vec3 neckBefore = figure.joints[RiderJoints::neck];
    figure.PoseRider(empty);
    EXPECT_EQ(figure.joints[RiderJoints::neck], neckBefore);
}

TEST(RiderParts, HeadCountsOneAndAHalfItsHeight) {
    CRider figure(new C3DModel);
    const float head[6] = {-0.3f, 0.3f, -0.2f, 0.4f, 2.3f, 3.3f};
    const float torso[6] = {-0.3f, 0.3f, -0.4f, 0.4f, -0.3f, 2.3f};
    figure.setPartSize(1, head);
    figure.setPartSize(0, torso);
    EXPECT_FLOAT_EQ(figure.partLength[1], 1.5f);
    EXPECT_FLOAT_EQ(figure.partLength[0], 2.6f);
    expectNear(figure.partPivot[1], {0, 0.1f, 3.3f});
}

TEST_F(RiderPose, PartsSpanTheirSegments) {
    localKite = &kite;
    figure.PoseRider(kite);
    // Hands and elbows in front of the rider, as the bar drawing puts them.
    using namespace RiderJoints;
    figure.joints[elbow1] = {0.5f, 13.4f, -0.8f};
    figure.joints[elbow2] = {0.5f, 13.4f, 0.8f};
    figure.joints[hand1] = {1.5f, 13.6f, -0.4f};
    figure.joints[hand2] = {1.5f, 13.6f, 0.4f};
    const float box[6] = {-0.2f, 0.2f, 0.5f, 0.9f, -1.0f, 1.0f};  // 2 high, top centre (0, 0.7, 1)
    for (int part = 0; part < kModelParts; ++part) figure.setPartSize(part, box);

    for (const CRiderSegment& s : kRiderDrawOrder) {
        SCOPED_TRACE(s.part);
        CMatrix4 m;
        ASSERT_TRUE(figure.partTransform(s, m));
        const Vec3 nearJoint = figure.joints[s.nearJoint];
        const Vec3 e = figure.joints[s.farJoint] - nearJoint;
        // Where the part's top and bottom centres land, in segment lengths from the near joint.
        float top = 0.0f, bottom = 1.1f;
        if (s.part == 2 || s.part == 3) bottom = 1.1f * 0.87f;
        if (s.part == 0) top = 0.4f, bottom = 1.5f;
        if (s.part == 1) top = -0.2f, bottom = -0.2f + 1.1f * 1.1f / 1.5f;
        expectNear(m.transformPoint({0, 0.7f, 1.0f}), nearJoint + top * e);
        expectNear(m.transformPoint({0, 0.7f, -1.0f}), nearJoint + bottom * e);
        // Across the segment the model keeps its size (the head grows by 1.1).
        const Vec3 across = m.transformPoint({0.2f, 0.7f, 1.0f}) - (nearJoint + top * e);
        EXPECT_NEAR(length(across), s.part == 1 ? 0.22f : 0.2f, 1e-4f);
        EXPECT_NEAR(dot(across, e), 0.0f, 1e-4f);
    }
}

TEST_F(RiderPose, ModelFrontFacesAwayFromTheBoardNormal) {
    figure.PoseRider(kite);
    const float box[6] = {-0.2f, 0.2f, -0.4f, 0.4f, -0.3f, 2.3f};
    figure.setPartSize(0, box);
    CMatrix4 m;
    ASSERT_TRUE(figure.partTransform(kRiderDrawOrder[9], m));
    const Vec3 chest = m.transformPoint({0.2f, 0, 1}) - m.transformPoint({0, 0, 1});
    expectNear(chest, -0.2f * boardNormal);  // model +x, the face, points along -boardNormal
    // Model +y, the side of upper arm 8, lies towards its shoulder, joint 9 at -z.
    const Vec3 side = m.transformPoint({0, 0.4f, 1}) - m.transformPoint({0, 0, 1});
    EXPECT_LT(side.z, 0.0f);
}

TEST_F(RiderPose, DegenerateSegmentsAreLeftOut) {
    const float box[6] = {-0.2f, 0.2f, 0.5f, 0.9f, -1.0f, 1.0f};
    for (int part = 0; part < kModelParts; ++part) figure.setPartSize(part, box);
    // Joints all at zero: no segment has a direction.
    for (const CRiderSegment& s : kRiderDrawOrder) {
        CMatrix4 m;
        EXPECT_FALSE(figure.partTransform(s, m)) << s.part;
    }
    // A part of no height cannot be stretched onto its segment.
    figure.PoseRider(kite);
    const float flat[6] = {0, 1, 0, 1, 2, 2};
    figure.setPartSize(3, flat);
    CMatrix4 m;
    EXPECT_FALSE(figure.partTransform(kRiderDrawOrder[0], m));
    EXPECT_TRUE(figure.partTransform(kRiderDrawOrder[1], m));
}
