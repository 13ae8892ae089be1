#include <gtest/gtest.h>

#include "app/Globals.h"
#include "net/NetFixtures.h"

using namespace nettest;

namespace {
// A session with nobody on its list, introduced to raw peers on loopback.
class IntroductionTest : public testing::Test {
protected:
    std::string kitePath = writeKite(3);
    CPeer alice{"127.0.0.1"};
    CPeer bob{"127.0.0.2"};
    std::unique_ptr<CMultiplayer> session;

    void SetUp() override {
        fakeNow = 1000;
        networkClock = fakeClock;
        CNetSettings s;
        s.localPort = 0;
        s.peerPort = alice.port();
        s.playerListPath = writeFile("intro-players.txt", "ip: alice 127.0.0.1\n");
        s.kitePath = kitePath;
        session = std::make_unique<CMultiplayer>(s);
        ASSERT_TRUE(session->socket.isOpen());
    }
    void TearDown() override {
        session.reset();
        resetNetworkClock();
        resetAppGlobals();
    }

    void introduce(CPeer& from, CPeer& named) {
        std::vector<uint8_t> d(kDatagramSize);
        uint32_t address = ip(&named == &alice ? "127.0.0.1" : "127.0.0.2");
        encodeIntroduction(address, named.port(), d.data());
        from.send(d, session->socket.boundPort);
    }
    void hello(CPeer& from) {
        std::vector<uint8_t> d(kDatagramSize);
        encodeHello(d.data());
        from.send(d, session->socket.boundPort);
    }
    // One frame at the given time; returns what it printed.
    std::string frameAt(int now) {
        fakeNow = now;
        testing::internal::CaptureStdout();
        session->NetworkExchange();
        return testing::internal::GetCapturedStdout();
    }
};
}  // namespace

TEST_F(IntroductionTest, HellosRunAcrossFramesUntilThePeerAnswers) {
    introduce(bob, alice);
    EXPECT_EQ(frameAt(1000), "");
    EXPECT_EQ(alice.countOfType(kHelloDatagram), 1);
    EXPECT_EQ(frameAt(1010), "");  // the next try waits 25 ms, without holding the frame
    EXPECT_EQ(alice.countOfType(kHelloDatagram), 0);
    EXPECT_EQ(frameAt(1025), "");
    EXPECT_EQ(alice.countOfType(kHelloDatagram), 1);

    // Meanwhile a second introduction is ignored and state is still taken in.
    introduce(alice, bob);
    alice.send(stateDatagram(4.0f), session->socket.boundPort);
    EXPECT_EQ(frameAt(1030), "");
    EXPECT_EQ(session->players[0]->kite->nodes[0]->history[0].x, 4.0f);

    hello(alice);
    char expected[64];
    snprintf(expected, sizeof expected, "new player: 16777343, %d\n", alice.port());
    EXPECT_EQ(frameAt(1040), expected);
    EXPECT_EQ(alice.countOfType(kHelloDatagram), 1);  // the answer's answer
    EXPECT_EQ(session->introducedCount, 1);

    for (int t = 1060; t < 3000; t += 25) frameAt(t);
    EXPECT_EQ(alice.countOfType(kHelloDatagram), 0);
    EXPECT_EQ(bob.countOfType(kHelloDatagram), 0);
}

TEST_F(IntroductionTest, GivesUpSilentlyAfterFortyHellos) {
    introduce(alice, bob);
    std::string printed;
    for (int frame = 0; frame < 200; ++frame) printed += frameAt(1000 + 13 * frame);
    EXPECT_EQ(bob.countOfType(kHelloDatagram), kIntroductionTries);
    EXPECT_EQ(printed, "");
    EXPECT_EQ(session->introducedCount, 0);

    // A hello after giving up answers nothing; a new introduction starts afresh.
    hello(bob);
    frameAt(5000);
    EXPECT_EQ(bob.countOfType(kHelloDatagram), 0);
    introduce(alice, bob);
    frameAt(5001);
    EXPECT_EQ(bob.countOfType(kHelloDatagram), 1);
}

TEST_F(IntroductionTest, OnlyThirtyTwoIntroductionsAreCounted) {
    session->introducedCount = kMaxPlayers;
    introduce(bob, alice);
    frameAt(1000);
    hello(alice);
    EXPECT_EQ(frameAt(1001), "");
    EXPECT_EQ(alice.countOfType(kHelloDatagram), 2);  // the hello and its answer still go
    EXPECT_EQ(session->introducedCount, kMaxPlayers);
}
