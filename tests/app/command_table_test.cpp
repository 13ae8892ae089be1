/*
 * Tests feed single command codes to runCommand and check the shared globals and standard output
 * each one leaves behind. The CommandTest fixture sets the starting state: simSpeed 8, windSpeed
 * 48, hooked, debug view and designer off. The commandHooks entries for the network and the
 * designer views are replaced with local fakes, so a test can see exactly which outside calls a
 * command made. The last two tests sweep many codes at once, to check that unknown codes change
 * nothing and that no code fails without a usable kite.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandHooks.h"
#include "app/Commands.h"
#include "app/Globals.h"
#include "physics/FlightState.h"
#include "support/CommandFixture.h"

using Commands = CommandTest;

TEST_F(Commands, WindChangesInStepsOfTwoWithinNinetyAndSaysSo) {
    struct Case {
        float start;
        char key;
        int presses;
        float wind;
        const char* printed;
    };
    // The printed figure is half the wind, and a half is rounded up: 91 shows as 46. Three presses
    // from 88 print only once, so a press that is already at the limit prints nothing. The 89 case
    // shows that the limit is checked before the step: 89 still rises to 91.
    const Case cases[] = {
        {48.0f, 'f', 1, 46.0f, "windspeed:  23\n"},
        {88.0f, 'r', 1, 90.0f, "windspeed:  45\n"},
        {88.0f, 'r', 3, 90.0f, "windspeed:  45\n"},  // at the limit: silent
        {-88.0f, 'f', 2, -90.0f, "windspeed: -45\n"},
        {-90.0f, 'r', 1, -88.0f, "windspeed: -44\n"},
        {0.0f, 'f', 1, -2.0f, "windspeed:  -1\n"},
        {89.0f, 'r', 1, 91.0f, "windspeed:  46\n"},  // below the limit still rises by 2
    };
    for (const Case& c : cases) {
        windSpeed = c.start;
        // Capture wraps every press of a case, so the expected string is all of that case's output
        // together.
        testing::internal::CaptureStdout();
        for (int i = 0; i < c.presses; ++i) runCommand(c.key);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_FLOAT_EQ(windSpeed, c.wind) << c.start << " " << c.key;
        EXPECT_EQ(out, c.printed) << c.start << " " << c.key;
    }
}

TEST_F(Commands, SimulationSpeedStaysWithinZeroAndHundredTen) {
    struct Case {
        int start;
        char key;
        int speed;
    };
    // 't' adds one up to a ceiling of 110, 'g' takes one away down to 0, and 'd' sets 0 from any
    // start. None of them print anything.
    const Case cases[] = {{8, 't', 9}, {109, 't', 110}, {110, 't', 110}, {8, 'g', 7},
                          {0, 'g', 0},  {57, 'd', 0},    {0, 't', 1}};
    for (const Case& c : cases) {
        simSpeed = c.start;
        testing::internal::CaptureStdout();
        runCommand(c.key);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(simSpeed, c.speed) << c.start << " " << c.key;
    }
}

// Line flags in the order lines 0, 1, 2 and strong lines 0, 3, 4, 7, 8.
static std::vector<int> hookLineFlags(const CKite& kite) {
    std::vector<int> flags;
    for (int i : {0, 1, 2}) flags.push_back(kite.lines[i]->active);
    for (int i : {0, 3, 4, 7, 8}) flags.push_back(kite.strongLines[i]->active);
    return flags;
}

TEST_F(Commands, HookingSwitchesTheLinesThatCarryTheBar) {
    const std::vector<int> hooked{1, 1, 0, 1, 1, 1, 0, 0};
    const std::vector<int> unhookedLines{0, 0, 1, 0, 0, 0, 1, 1};
    // useSmallKite starts hooked, so the first check holds before any command is run.
    CKite& k = useSmallKite();
    EXPECT_EQ(hookLineFlags(k), hooked);

    runCommand('u');
    EXPECT_EQ(unhooked, 1);
    EXPECT_EQ(hookLineFlags(k), unhookedLines);
    runCommand('u');
    EXPECT_EQ(unhooked, 0);
    EXPECT_EQ(hookLineFlags(k), hooked);

    // The handle pass always ends unhooked; pressed again it does not hook back in.
    runCommand('3');
    EXPECT_EQ(unhooked, 1);
    EXPECT_EQ(hookLineFlags(k), unhookedLines);
    runCommand('3');
    EXPECT_EQ(unhooked, 1);
    EXPECT_EQ(hookLineFlags(k), unhookedLines);
}

TEST_F(Commands, ResetPutsTheNodesBackToTheDesignedShape) {
    CKite& k = useSmallKite();
    // Node 9 is moved away from its designed place so the reset has something to undo.
    k.nodes[9]->position = Vec3{1, 2, 3};
    k.nodes[9]->velocity = Vec3{4, 5, 6};
    runCommand('l');
    EXPECT_EQ(k.nodes[9]->position, k.nodes[9]->initialPosition);
    // 'l' restores only the position; the velocity keeps its disturbed value.
    EXPECT_EQ(k.nodes[9]->velocity, (Vec3{4, 5, 6}));
}

TEST_F(Commands, DebugViewToggles) {
    runCommand('o');
    EXPECT_EQ(showForces, 1);
    runCommand('o');
    EXPECT_EQ(showForces, 0);
}

namespace {
// The fakes stand in for the three designer-view hooks. viewVisible holds each view's state by
// index 0 to 2, and designerCalls logs "+n" for a show and "-n" for a hide in call order.
int networkDisabled = 0;
int viewVisible[3];
std::string designerCalls;
int fakeVisible(int view) { return viewVisible[view]; }
void fakeShow(int view) {
    viewVisible[view] = 1;
    designerCalls += "+" + std::to_string(view);
}
void fakeHide(int view) {
    viewVisible[view] = 0;
    designerCalls += "-" + std::to_string(view);
}
}  // namespace

TEST_F(Commands, DisablingMultiplayerGoesToTheNetwork) {
    runCommand('m');  // no network yet: nothing happens
    networkDisabled = 0;
    // The hook only counts calls, so a count of one means one press reached it exactly once.
    commandHooks.disableNetwork = [] { ++networkDisabled; };
    runCommand('m');
    EXPECT_EQ(networkDisabled, 1);
}

TEST_F(Commands, DesignerToggleShowsOnlyHiddenViewsAndHidesOnlyShownOnes) {
    commandHooks.designerViewVisible = fakeVisible;
    commandHooks.showDesignerView = fakeShow;
    commandHooks.hideDesignerView = fakeHide;
    viewVisible[0] = 0;
    viewVisible[1] = 1;  // already up
    viewVisible[2] = 0;
    designerCalls.clear();

    // View 1 is already up, so switching on shows only views 0 and 2.
    runCommand('s');
    EXPECT_EQ(designerOn, 1);
    EXPECT_EQ(designerCalls, "+0+2");

    viewVisible[2] = 0;  // hidden meanwhile
    designerCalls.clear();
    // View 2 was hidden meanwhile, so switching off hides only the views still shown, 0 and 1.
    runCommand('s');
    EXPECT_EQ(designerOn, 0);
    EXPECT_EQ(designerCalls, "-0-1");

    resetCommandHooks();  // no views at all: only the flag flips
    runCommand('s');
    EXPECT_EQ(designerOn, 1);
}

TEST_F(Commands, OtherCodesDoNothing) {
    useSmallKite();
    // Digits, letters and control or high codes with no command bound to them. None may print
    // anything.
    for (int code : {0, int('0'), int('6'), int('9'), int('R'), int('Z'), int('j'), int('k'), int('n'), 27, 127, 200, 255}) {
        testing::internal::CaptureStdout();
        runCommand(static_cast<uint8_t>(code));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << code;
    }
    // These are the fixture's starting values, so any change here means some code had an effect.
    EXPECT_EQ(simSpeed, 8);
    EXPECT_FLOAT_EQ(windSpeed, 48.0f);
    EXPECT_EQ(unhooked, 0);
    EXPECT_EQ(showForces, 0);
    EXPECT_EQ(designerOn, 0);
}

TEST_F(Commands, EveryCodeIsSafeWithoutAFlyableKite) {
    FILE* empty = std::tmpfile();
    ASSERT_NE(empty, nullptr);
    // The empty temporary file means prompts read end of input at once instead of waiting for a
    // user.
    commandHooks.input = empty;  // chat and save find the end of input
    CKite emptyKite("/nonexistent/kite.k");
    // Two cases are covered: no kite at all, and a kite loaded from a file that does not exist.
    for (CKite* k : {static_cast<CKite*>(nullptr), &emptyKite}) {
        localKite = k;
        testing::internal::CaptureStdout();
        // Codes run in ascending order, and that order decides the hook state checked at the end.
        for (int code = 0; code < 256; ++code) runCommand(static_cast<uint8_t>(code));
        onMouseMove(100, 100);
        // The output is only captured to keep it quiet; its content is not checked.
        testing::internal::GetCapturedStdout();
    }
    EXPECT_EQ(unhooked, 0);  // '3' unhooks, 'u' (117) hooks back in
    std::fclose(empty);
}
