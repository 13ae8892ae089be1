#include <gtest/gtest.h>

#include "app/Commands.h"
#include "app/Globals.h"
#include "support/CommandFixture.h"

using HeldKeys = CommandTest;

TEST_F(HeldKeys, KeysJoinInOrderAndLeaveWithoutDisturbingTheRest) {
    for (char k : {'t', 'r', 'g', 'o'}) onKey(k);
    EXPECT_EQ(heldKeyString(), "trgo");

    onKeyUp('r');
    EXPECT_EQ(heldKeyString(), "tgo");
    EXPECT_EQ(heldKeys[3], 0);

    onKeyUp('q');  // never held
    onKeyUp(0);
    EXPECT_EQ(heldKeyString(), "tgo");

    onKeyUp('o');
    onKeyUp('t');
    EXPECT_EQ(heldKeyString(), "g");
}

TEST_F(HeldKeys, EveryKeyDownReRunsAllHeldCommands) {
    onKey('t');  // simSpeed 8 -> 9
    EXPECT_EQ(simSpeed, 9);
    onKey('r');  // 't' again, and the wind
    EXPECT_EQ(simSpeed, 10);
    EXPECT_FLOAT_EQ(windSpeed, 50.0f);

    onKey('r');  // the system's auto-repeat: the list stays, both run again
    EXPECT_EQ(heldKeyString(), "tr");
    EXPECT_EQ(simSpeed, 11);
    EXPECT_FLOAT_EQ(windSpeed, 52.0f);

    onKeyUp('t');
    onKey('r');
    EXPECT_EQ(simSpeed, 11);
    EXPECT_FLOAT_EQ(windSpeed, 54.0f);
}

TEST_F(HeldKeys, AnEleventhKeyEmptiesTheListAndRunsNothing) {
    // 't' and nine upper-case keys, which do nothing but still count as held.
    onKey('t');
    for (char k = 'A'; k < 'J'; ++k) onKey(k);
    EXPECT_EQ(heldKeyString(), "tABCDEFGHI");
    EXPECT_EQ(simSpeed, 8 + 10);  // 't' ran at each of the ten key-downs

    onKey('K');
    EXPECT_EQ(heldKeyString(), "");
    EXPECT_EQ(simSpeed, 18);

    // Nothing repeats until pressed again; a held key pressed again starts a new list.
    onKey('A');
    EXPECT_EQ(heldKeyString(), "A");
    EXPECT_EQ(simSpeed, 18);
}

TEST_F(HeldKeys, ReleaseFromAFullListMovesLaterKeysForward) {
    for (char k = 'A'; k < 'K'; ++k) onKey(k);
    onKeyUp('A');
    EXPECT_EQ(heldKeyString(), "BCDEFGHIJ");
    EXPECT_EQ(heldKeys[kHeldKeyCount - 1], 0);
    onKeyUp('J');
    EXPECT_EQ(heldKeyString(), "BCDEFGHI");
}

TEST_F(HeldKeys, MenuCommandsEmptyTheListButHelpTextsDoNot) {
    onKey('t');
    onKey('o');
    int speed = simSpeed;
    int forces = showForces;

    onMenu(0);  // a help text: nothing runs, nothing is let go
    EXPECT_EQ(heldKeyString(), "to");
    EXPECT_EQ(simSpeed, speed);
    EXPECT_EQ(showForces, forces);

    onMenu('g');  // runs once, then the list is emptied
    EXPECT_EQ(simSpeed, speed - 1);
    EXPECT_EQ(heldKeyString(), "");

    onKey('r');  // 't' no longer re-runs
    EXPECT_EQ(simSpeed, speed - 1);
}
