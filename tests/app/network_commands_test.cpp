/*
 * Runs commands against a live CMultiplayer session that talks over loopback to a CPeer named
 * alice. SetUp writes a player list and a kite file, makes the session the global network and
 * calls connectCommandsToNetwork to wire the command hooks to it. TearDown clears the global
 * pointer before destroying the session, and closes any console file the test opened.
 */
#include <gtest/gtest.h>

#include "app/CommandHooks.h"
#include "app/Commands.h"
#include "app/NetworkCommands.h"
#include "net/NetFixtures.h"
#include "support/CommandFixture.h"

using namespace nettest;

class NetworkCommands : public CommandTest {
protected:
    CPeer alice;
    std::unique_ptr<CMultiplayer> session;
    FILE* console = nullptr;

    void SetUp() override {
        CommandTest::SetUp();
        ASSERT_TRUE(alice.open("127.0.0.1"));
        CNetSettings s;
        // Port 0 lets the system choose a free local port; alice's port is given as the peer port.
        s.localPort = 0;
        s.peerPort = alice.port();
        s.playerListPath = writeFile("command_players.txt", "ip: alice 127.0.0.1\n");
        s.kitePath = writeKite(37);
        session = std::make_unique<CMultiplayer>(s);
        network = session.get();
        connectCommandsToNetwork();
    }
    void TearDown() override {
        network = nullptr;
        session.reset();
        resetNetwork();
        if (console) std::fclose(console);
        CommandTest::TearDown();
    }
};

TEST_F(NetworkCommands, ChatLineReachesEveryPlayer) {
    console = std::tmpfile();
    std::fputs("hello alice\n", console);
    std::rewind(console);
    commandHooks.input = console;
    testing::internal::CaptureStdout();
    onKey(kEnterKey);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "chat: hello alice\n");

    // drain returns the datagrams alice has received. The first byte is the type, and the chat
    // text starts at offset 4.
    std::vector<std::vector<uint8_t>> got = alice.drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][0], kChatDatagram);
    EXPECT_STREQ(reinterpret_cast<const char*>(got[0].data() + 4), "hello alice");
}

TEST_F(NetworkCommands, DisablingIsFinal) {
    ASSERT_EQ(session->enabled, 1);
    onMenu('m');
    EXPECT_EQ(session->enabled, 0);
    // After the menu has switched networking off, the key does not turn it back on.
    runCommand('m');
    EXPECT_EQ(session->enabled, 0);

    network = nullptr;  // no session: nothing to switch off or send to
    runCommand('m');
    // With no session the installed chat hook must still return without effect.
    commandHooks.sendChat("nobody listens");
}
