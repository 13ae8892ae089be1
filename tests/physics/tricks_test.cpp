/*
 * Tests for the rider's trick and pass logic, run on a kite from the `flyTestKite` fixture with
 * the globals (`airborne`, `unhooked`, `boardAxis`, `boardNormal`, `previousSpinRate`) set by
 * hand. They cover flip rate and angle timing, how a handle pass switches the active line sets,
 * and how the mode moves from `holdingSecondEnd` to `holdingFirstEnd` and then `riding`, or falls
 * into `barLetGo`. They also cover the smoothing of the pass target and of leg and grab
 * activations, and the forces of the spin controller. Most tests call `updateRiderMode` on its own
 * so the posed positions stay fixed, while a few run whole `simulationStep`s.
 */
#include "physics/Integration.h"
#include "physics/PhysicsFixtures.h"
#include "physics/RiderCommands.h"
#include "physics/Simulation.h"
#include "physics/Springs.h"
#include "physics/Tricks.h"

using namespace physics_test;

class Tricks : public PhysicsTest {
protected:
    // Compares the slot's flag with 1, so any other value counts as inactive.
    bool strongActive(int slot) { return kite_->strongLines[slot]->active == 1; }
    bool lineActive(int slot) { return kite_->lines[slot]->active == 1; }

    // Holds the rider upright over a board lying along z, with both bar ends at `bar`
    // (relative to the rider) and the board frame in the globals the mode logic reads.
    void poseForPass(const Vec3& bar) {
        CKite& kite = *kite_;
        Vec3 p0 = kite.nodes[0]->position;
        // Board ends sit 3.3 below the rider and 2.2 apart along z, so the end-to-end direction
        // matches the `boardAxis` set below.
        kite.nodes[34]->position = p0 + Vec3{0, -3.3f, -1.1f};
        kite.nodes[35]->position = p0 + Vec3{0, -3.3f, 1.1f};
        // Both bar ends share one point, so the mode logic sees one held position.
        kite.nodes[1]->position = kite.nodes[2]->position = p0 + bar;
        boardAxis = {0, 0, 1};
        boardNormal = {1, 0, 0};
    }

    // Runs the mode logic alone until the mode changes; returns the number of steps.
    int stepsUntilModeChanges(int limit) {
        // No integration runs here, so positions stay as `poseForPass` left them and only counters
        // and mode logic advance.
        CKiteControl& c = *kite_->control;
        int mode = c.mode;
        // Counting from 1 means a change on the very first call returns 1; -1 means the mode held
        // for all `limit` calls.
        for (int i = 1; i <= limit; ++i) {
            updateRiderMode(*kite_, c);
            if (c.mode != mode) return i;
        }
        return -1;
    }
};

TEST_F(Tricks, FlipLastsAboutAThousandSteps) {
    CKite& kite = flyTestKite();
    // `airborne` is still false, so this first command must leave the rate at zero.
    flipCommand(+1);
    EXPECT_EQ(kite.trick->trickRate1, 0.0f) << "no flip on the water";
    airborne = true;
    flipCommand(+1);
    EXPECT_EQ(kite.trick->trickRate1, 3.75f);
    int steps = 0;
    // The 2000 cap stops the loop if the rate were never cleared.
    while (kite.trick->trickRate1 != 0.0f && steps < 2000) {
        advanceTrick(*kite.trick);
        ++steps;
        if (steps == 500) {
            // A new flip command changes the rate, not the angle.
            float angle = kite.trick->trickAngle1;
            // Reversing and then restoring the rate mid-flip checks that only the rate is
            // replaced.
            flipCommand(-1);
            EXPECT_EQ(kite.trick->trickRate1, -3.75f);
            EXPECT_EQ(kite.trick->trickAngle1, angle);
            flipCommand(+1);
        }
    }
    EXPECT_NEAR(steps, 1001, 2);  // 6 / (3.75 x 0.0016) = 1000 steps to pass 6 radians
    // When the rate drops back to zero the angle is reset too.
    EXPECT_EQ(kite.trick->trickAngle1, 0.0f);
}

TEST_F(Tricks, HandlePassSwitchesToTheUnhookedLinesAtOnce) {
    CKite& kite = flyTestKite();
    handlePassCommand();
    CKiteControl& c = *kite.control;
    EXPECT_EQ(c.mode, RiderMode::holdingSecondEnd);
    EXPECT_EQ(c.autoAdvance, 1);
    EXPECT_EQ(c.modeCounter, 0);
    EXPECT_EQ(unhooked, 1);
    EXPECT_FALSE(lineActive(0));
    EXPECT_FALSE(lineActive(1));
    EXPECT_TRUE(lineActive(2));
    // The pass leaves main slots 0, 3 and 4 and takes 7 and 8 at once, but slot 9 waits for the
    // mode logic.
    for (int s : {0, 3, 4}) EXPECT_FALSE(strongActive(s)) << s;
    for (int s : {7, 8}) EXPECT_TRUE(strongActive(s)) << s;
    EXPECT_FALSE(strongActive(9));
    // One full step runs `updateRiderMode`, which activates slots 9, 10 and 14.
    simulationStep();
    EXPECT_TRUE(strongActive(9)) << "the next step's mode logic takes the pass lines";
    EXPECT_TRUE(strongActive(10));
    EXPECT_TRUE(strongActive(14));
}

TEST_F(Tricks, UnsettledPassFallsIntoModeThreeUntilHookedIn) {
    CKite& kite = flyTestKite();
    handlePassCommand();
    poseForPass({0.8f, 0.6f, 0.5f});  // the bar end stays off the mirror plane
    // With the bar held off the mirror plane the second-end mode times out after 601 calls and
    // drops to `barLetGo`.
    EXPECT_EQ(stepsUntilModeChanges(2000), 601);
    CKiteControl& c = *kite.control;
    EXPECT_EQ(c.mode, RiderMode::barLetGo);
    EXPECT_EQ(c.autoAdvance, 0);
    for (int s : {9, 10, 14, 15}) EXPECT_FALSE(strongActive(s)) << s;
    // Staying in `barLetGo` for 3000 calls shows the exit depends on `unhooked`, not on a timer.
    EXPECT_EQ(stepsUntilModeChanges(3000), -1) << "stays let go while unhooked";
    unhooked = 0;
    // Clearing `unhooked` is enough for the very next call to switch to `riding`.
    EXPECT_EQ(stepsUntilModeChanges(1), 1);
    EXPECT_EQ(c.mode, RiderMode::riding);
    // One more call is needed before the riding lines (slot 14 on, 9 off) follow the new mode.
    updateRiderMode(kite, c);
    EXPECT_TRUE(strongActive(14));
    EXPECT_FALSE(strongActive(9));
}

TEST_F(Tricks, PassStartedOnTheWaterIsLetGoAndEndsWhenHookedIn) {
    CKite& kite = flyTestKite();
    handlePassCommand();
    int letGoAt = -1;
    for (int step = 1; step <= 2000 && letGoAt < 0; ++step) {
        simulationStep();
        if (kite.control->mode == RiderMode::barLetGo) letGoAt = step;
        // A pass started from a plain flying pose never reaches the first-end half.
        ASSERT_NE(kite.control->mode, RiderMode::holdingFirstEnd) << "the bar end never swings round";
    }
    EXPECT_EQ(letGoAt, 601);
    // 500 more steps in `barLetGo` check that the kite stays finite while the rider has let go.
    for (int step = 0; step < 500; ++step) simulationStep();
    EXPECT_EQ(kite.control->mode, RiderMode::barLetGo);
    EXPECT_TRUE(allFinite(kite));
    unhooked = 0;  // the (un)hook command
    // Hooking in takes both the global and the hook line configuration.
    kite.applyHookConfiguration(0);
    simulationStep();
    EXPECT_EQ(kite.control->mode, RiderMode::riding);
    simulationStep();
    EXPECT_TRUE(strongActive(14));
    EXPECT_TRUE(strongActive(15));
}

TEST_F(Tricks, SettledPassRunsThroughBothHalves) {
    struct Case {
        float flipRate;
        int firstHalf;
    } cases[] = {{0.0f, 162}, {3.75f, 162}, {-3.75f, 301}};
    for (const Case& k : cases) {
        CKite& kite = flyTestKite();
        handlePassCommand();
        kite.trick->trickRate1 = k.flipRate;
        poseForPass({0.8f, 0.0f, 0.0f});  // in the mirror plane: the target settles on it
        EXPECT_EQ(stepsUntilModeChanges(1000), k.firstHalf) << k.flipRate;
        EXPECT_EQ(kite.control->mode, RiderMode::holdingFirstEnd);
        EXPECT_FALSE(strongActive(9));
        // The first-end half then takes 101 calls to reach `riding`, with the same count in every
        // case.
        EXPECT_EQ(stepsUntilModeChanges(1000), 101);
        EXPECT_EQ(kite.control->mode, RiderMode::riding);
        EXPECT_EQ(kite.control->autoAdvance, 0);
        EXPECT_EQ(unhooked, 1) << "the rider hooks in by himself";
    }
}

TEST_F(Tricks, SecondHalfEndsAfterFourHundredStepsAnyway) {
    CKite& kite = flyTestKite();
    handlePassCommand();
    // Forcing the mode skips the first half, and with the bar off the plane the half ends only on
    // its time limit of 402 calls.
    kite.control->mode = RiderMode::holdingFirstEnd;
    poseForPass({0.8f, 0.6f, 0.5f});
    EXPECT_EQ(stepsUntilModeChanges(1000), 402);
}

TEST_F(Tricks, HandlePassDuringAPassOnlyUnhooks) {
    CKite& kite = flyTestKite();
    CKiteControl& c = *kite.control;
    // Mid-pass state is set by hand so the test can check that `handlePassCommand` leaves mode,
    // `autoAdvance` and counter untouched.
    c.mode = RiderMode::holdingFirstEnd;
    c.autoAdvance = 1;
    c.modeCounter = 42;
    handlePassCommand();
    EXPECT_EQ(c.mode, RiderMode::holdingFirstEnd);
    EXPECT_EQ(c.autoAdvance, 1);
    EXPECT_EQ(c.modeCounter, 42);
    EXPECT_EQ(unhooked, 1);
    EXPECT_TRUE(lineActive(2));
}

TEST_F(Tricks, PassTargetMirrorsTheHeldEndAcrossTheBoardAxis) {
    CKite& kite = flyTestKite();
    CKiteControl& c = *kite.control;
    boardAxis = {0, 0, 1};
    boardNormal = {1, 0, 0};
    // Each call moves `passTarget` one fifth of the way toward its goal. From zero this gives x =
    // 0.2 × 1 and z = 0.2 × -3, the held end with its z negated across the board axis.
    updatePassTarget(c, {1, 2, 3}, {0, 1, 0});
    EXPECT_NEAR(c.passTarget.x, 0.2f, 1e-6f);
    EXPECT_NEAR(c.passTarget.y, 0.2f * 2.0f / 1.2f, 1e-6f);
    EXPECT_NEAR(c.passTarget.z, -0.6f, 1e-6f);
    updatePassTarget(c, {1, 2, 3}, {0, 1, 0});
    EXPECT_NEAR(c.passTarget.x, 0.36f, 1e-6f);  // 0.8 x 0.2 + 0.2 x 1
}

TEST_F(Tricks, ActivationsFollowTheirFadingTargets) {
    CKite& kite = flyTestKite();
    CKiteControl& c = *kite.control;
    airborne = true;
    // A tuck sets the commanded leg's target to 1 and the other leg's to 0.
    tuckCommand(0);
    EXPECT_EQ(c.legPullTarget[0], 1.0f);
    EXPECT_EQ(c.legPullTarget[1], 0.0f);
    float highest = 0.0f;
    // A single command fades before the leg catches up, so `legPull` peaks between 0.2 and 0.3
    // over 400 steps.
    for (int i = 0; i < 400; ++i) {
        smoothActivations(c);
        highest = std::max(highest, c.legPull[0]);
    }
    EXPECT_GT(highest, 0.2f) << "one command lifts the leg just past its threshold";
    EXPECT_LT(highest, 0.3f);

    // Held (repeated every 6 steps): past the grab threshold after about 110 steps.
    c.legPull[0] = 0.0f;
    int passed = -1;
    for (int i = 0; i < 1200; ++i) {
        // Repeating the command every 6 steps keeps the target up, so `legPull` climbs toward
        // about 0.94.
        if (i % 6 == 0) tuckCommand(0);
        smoothActivations(c);
        // Records the first step at which `legPull` passes 0.7.
        if (passed < 0 && c.legPull[0] > 0.7f) passed = i;
    }
    EXPECT_NEAR(passed, 110, 15);
    EXPECT_NEAR(c.legPull[0], 0.94f, 0.03f);

    // Any mode but riding clears the targets.
    c.mode = RiderMode::holdingSecondEnd;
    c.grabTarget[1] = 1.0f;
    // In any mode other than riding, `smoothActivations` zeroes both leg and grab targets.
    smoothActivations(c);
    EXPECT_EQ(c.legPullTarget[0], 0.0f);
    EXPECT_EQ(c.grabTarget[1], 0.0f);
}

TEST_F(Tricks, GrabFollowsTheDrawnInLeg) {
    // In each case the commanded side's grab target goes to 1 only once its leg is drawn in (0.5
    // is not enough, 0.8 is). The other hand drops to 0 in some cases and keeps 0.5 in others, as
    // the table lists.
    struct Case {
        int side;
        float pull0, pull1;
        float grab0, grab1;  // targets after the command, starting from 0.5 each
    } cases[] = {
        {0, 0.5f, 0.0f, 0.5f, 0.5f},  // leg not drawn in yet: only the leg target
        {0, 0.8f, 0.0f, 1.0f, 0.5f},
        {0, 0.8f, 0.75f, 1.0f, 0.0f},  // the other hand lets go
        {1, 0.0f, 0.8f, 0.5f, 1.0f},
        {1, 0.9f, 0.8f, 0.0f, 1.0f},
    };
    for (const Case& k : cases) {
        CKite& kite = flyTestKite();
        CKiteControl& c = *kite.control;
        airborne = true;
        c.legPull[0] = k.pull0;
        c.legPull[1] = k.pull1;
        c.grabTarget[0] = c.grabTarget[1] = 0.5f;
        grabCommand(k.side);
        EXPECT_EQ(c.legPullTarget[k.side], 1.0f);
        EXPECT_EQ(c.legPullTarget[1 - k.side], 0.0f);
        EXPECT_EQ(c.grabTarget[0], k.grab0) << k.side << " " << k.pull0 << " " << k.pull1;
        EXPECT_EQ(c.grabTarget[1], k.grab1);
    }
    CKite& kite = flyTestKite();
    // On the water neither grab nor tuck sets any leg target.
    airborne = false;
    grabCommand(0);  // on the water
    tuckCommand(1);
    EXPECT_EQ(kite.control->legPullTarget[0], 0.0f);
    EXPECT_EQ(kite.control->legPullTarget[1], 0.0f);
}

TEST_F(Tricks, SpinControllerTurnsTheBoardAboutTheBody) {
    struct Case {
        int mode;
        float end1, end2, rider;  // forces along m = (1, 0, 0)
    } cases[] = {
        {RiderMode::holdingSecondEnd, 7.0f - 2432.9f, 7.0f + 24329.0f, -14.0f},
        {RiderMode::holdingFirstEnd, 7.0f - 500.9f, 7.0f + 5009.0f, -14.0f},
        {RiderMode::barLetGo, 30.0f, -300.0f, 0.0f},
    };
    for (const Case& k : cases) {
        CKite& kite = flyTestKite();
        kite.control->mode = k.mode;
        Vec3 p0 = kite.nodes[0]->position;
        kite.nodes[34]->position = p0 + Vec3{0, -3.3f, -1.1f};  // r = (0, 1, 0)
        kite.nodes[35]->position = p0 + Vec3{0, -3.3f, 1.1f};
        boardAxis = {0, 0, 1};  // u; m = r x u = (1, 0, 0)
        boardNormal = {1, 0, 0};
        kite.nodes[34]->velocity = {2, 0, 0};  // omega = 3
        kite.nodes[35]->velocity = {-1, 0, 0};
        previousSpinRate = 1.0f;
        // Accumulators are cleared so the expected forces come only from `spinController`.
        for (int s : {0, 34, 35}) kite.nodes[s]->force = Vec3{};
        CKiteNode& normalPoint = *kite.nodes[36];
        normalPoint.force = {5, 7, 11};  // Fr = 7, Fu = 11, Fm = 0; x takes no part
        spinController(kite, normalPoint);
        EXPECT_NEAR(kite.nodes[34]->force.x, k.end1, 1e-2f) << k.mode;
        EXPECT_NEAR(kite.nodes[35]->force.x, k.end2, 1e-2f) << k.mode;
        EXPECT_NEAR(kite.nodes[0]->force.x, k.rider, 1e-2f) << k.mode;
        EXPECT_EQ(kite.nodes[34]->force.y, 0.0f);
        // In every mode the controller stores the measured rate of 3 for the next call.
        EXPECT_EQ(previousSpinRate, 3.0f);
    }
}

TEST_F(Tricks, SpinControllerRestsWhileRiding) {
    CKite& kite = flyTestKite();
    kite.nodes[34]->velocity = {5, 0, 0};
    kite.nodes[36]->force = {0, 100, 100};
    kite.nodes[34]->force = Vec3{};
    boardNormal = {1, 0, 0};
    // While riding, integrating node 36 leaves node 34 without spin force and resets
    // `previousSpinRate` to zero.
    integrateVelocity(kite, *kite.nodes[36], 36);
    EXPECT_EQ(kite.nodes[34]->force, Vec3{});
    EXPECT_EQ(previousSpinRate, 0.0f);
    kite.control->mode = RiderMode::barLetGo;
    kite.nodes[36]->force = {0, 100, 100};
    // In `barLetGo` the controller adds force to node 34, which stays in its accumulator after
    // this call.
    integrateVelocity(kite, *kite.nodes[36], 36);
    EXPECT_NE(kite.nodes[34]->force, Vec3{}) << "left in the accumulator for the next step";
}
