#include <gtest/gtest.h>

#include "net/NetFixtures.h"

using namespace nettest;

// The player list shipped in the run directory explains itself but names no machine.
TEST(ShippedPlayerList, ListsNobody) {
    CNetSettings s;
    s.localPort = 0;
    s.peerPort = 0;
    s.playerListPath = BREEZORA_BUILD_DIR "/playerlist.txt";
    s.kitePath = writeKite(2);
    testing::internal::CaptureStdout();
    CMultiplayer session(s);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // it exists and was read
    EXPECT_EQ(session.freeSlot(), 0);
}
