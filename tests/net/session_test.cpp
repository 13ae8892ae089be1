/*
 * Drives a CMultiplayer session one NetworkExchange frame at a time against two raw loopback
 * peers, with time taken from fakeClock. The tests cover registering senders, taking in and
 * sending state, timeouts, disabling, chat and player-list parsing. Each test builds its session
 * through open(), which writes a player list and routes commands the session runs into commandsRun
 * through recordCommand. localKite points at the test's own kite, which supplies the outgoing
 * state and takes the effects of received chat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/Globals.h"
#include "net/NetFixtures.h"
#include "physics/FlightState.h"

using namespace nettest;

namespace {
// Kept global because the command hook is a plain function that receives only the code; it is
// cleared in SetUp and before each case that reopens the session.
std::vector<uint8_t> commandsRun;
void recordCommand(uint8_t code) { commandsRun.push_back(code); }

// A session on a free loopback port with its own player list, and raw peers: alice on
// 127.0.0.1 and bob on 127.0.0.2, both on the port the session sends to.
class SessionTest : public testing::Test {
protected:
    std::string kitePath = writeKite(37);
    std::unique_ptr<CKite> ownKite;
    // Opened in SetUp on one shared port number, which open() passes as peerPort, so both peers
    // receive what the session sends to players.
    CPeer alice, bob;
    std::unique_ptr<CMultiplayer> session;

    void SetUp() override {
        ASSERT_TRUE(openPeerPair(alice, "127.0.0.1", bob, "127.0.0.2"));
        fakeNow = 1000;
        networkClock = fakeClock;
        ownKite = std::make_unique<CKite>(kitePath.c_str());
        // Outgoing state is encoded from the kite localKite points to, as the check of the sent
        // node 0 relies on.
        localKite = ownKite.get();
        commandsRun.clear();
    }
    void TearDown() override {
        session.reset();
        resetNetwork();
        resetAppGlobals();
        resetFlightState();
    }

    // Each call replaces the previous session and rewrites players.txt; localPort 0 lets the
    // system pick a free port, which sessionPort() reads back.
    CMultiplayer& open(const std::string& playerList) {
        CNetSettings s;
        s.localPort = 0;
        s.peerPort = alice.port();
        s.playerListPath = writeFile("players.txt", playerList);
        s.kitePath = kitePath;
        s.commandHook = recordCommand;
        session = std::make_unique<CMultiplayer>(s);
        EXPECT_TRUE(session->socket.isOpen());
        return *session;
    }
    uint16_t sessionPort() const { return session->socket.boundPort; }
    void exchange(int frames = 1) {
        for (int i = 0; i < frames; ++i) session->NetworkExchange();
    }
    // Node 0's newest received x of a player's kite.
    float newestX(int slot) const { return session->players[slot]->kite->nodes[0]->history[0].x; }
};
}  // namespace

TEST_F(SessionTest, UnknownSenderIsRegisteredThenMovesOnItsSecondState) {
    CMultiplayer& s = open("ip: alice 127.0.0.1\n");
    // bob is not on the list, so his first state only registers him: slot 1, named "unknown" and
    // active. The state itself is not applied, so lastReceiveTime stays 0 and node 0's newest x
    // stays 0.
    bob.send(stateDatagram(5.0f), sessionPort());
    exchange();
    ASSERT_NE(s.players[1], nullptr);
    EXPECT_STREQ(s.players[1]->name, "unknown");
    EXPECT_EQ(s.players[1]->address, ip("127.0.0.2"));
    EXPECT_EQ(s.players[1]->active, 1);
    EXPECT_EQ(s.players[1]->kite->lastReceiveTime, 0);
    EXPECT_EQ(newestX(1), 0.0f);

    fakeNow += 16;
    // The second state from the same address is applied to his slot, putting node 36 at (7, 8, 9),
    // and no further slot is taken.
    bob.send(stateDatagram(7.0f), sessionPort());
    exchange();
    EXPECT_EQ(s.players[1]->kite->nodes[36]->history[0], (Vec3{7, 8, 9}));
    EXPECT_EQ(newestX(0), 0.0f);  // alice heard nothing
    EXPECT_EQ(s.players[2], nullptr);
}

TEST_F(SessionTest, UnknownSendersBeyondThirtyTwoPlayersAreIgnored) {
    std::string list;
    for (int i = 0; i < kMaxPlayers; ++i) list += "ip: p" + std::to_string(i) + " 127.0.1.1\n";
    CMultiplayer& s = open(list);
    bob.send(stateDatagram(5.0f), sessionPort());
    exchange();
    for (CRemotePlayer* p : s.players) EXPECT_STRNE(p->name, "unknown");
}

TEST_F(SessionTest, StateFromASharedAddressMovesEveryPlayerOnIt) {
    CMultiplayer& s = open("ip: alice 127.0.0.1\nip: alias 127.0.0.1\n");
    alice.send(stateDatagram(3.0f), sessionPort());
    exchange();
    EXPECT_EQ(newestX(0), 3.0f);
    EXPECT_EQ(newestX(1), 3.0f);
    EXPECT_EQ(s.players[2], nullptr);
}

TEST_F(SessionTest, SecondStateInOneMillisecondOnlyKeepsThePlayerAlive) {
    CMultiplayer& s = open("ip: alice 127.0.0.1\n");
    alice.send(stateDatagram(3.0f), sessionPort());
    exchange();
    CRemotePlayer& p = *s.players[0];
    // Marked silent beforehand to show that even a rejected state counts as a sign of life.
    p.active = 0;
    p.silentFrames = 900;
    alice.send(stateDatagram(4.0f), sessionPort());
    exchange();  // the clock has not moved
    EXPECT_EQ(p.active, 1);
    EXPECT_EQ(p.silentFrames, 1);  // cleared, then this frame counted
    EXPECT_EQ(newestX(0), 3.0f);
    EXPECT_EQ(p.kite->nodes[0]->history[1].x, 0.0f);
}

TEST_F(SessionTest, ShortAndImplausibleStatesOverTheWire) {
    CMultiplayer& s = open("ip: alice 127.0.0.1\n");
    // 30 bytes: node 0's x and half of its y arrive, the rest reads as zero.
    std::vector<uint8_t> shortState = stateDatagram(5.0f);
    shortState.resize(30);
    alice.send(shortState, sessionPort());
    exchange();
    EXPECT_EQ(s.players[0]->kite->nodes[0]->history[0], (Vec3{5, 0, 0}));
    EXPECT_EQ(s.players[0]->kite->nodes[1]->history[0], Vec3{});

    // A poisoned state neither moves the kite nor counts as a sign of life.
    fakeNow += 16;
    exchange(10);
    std::vector<uint8_t> poisoned = stateDatagram(5.0f);
    // NaN in the y of node 20, a node the 37-node kite takes.
    putFloatLE(poisoned, kStateNodesOffset + 12 * 20 + 4, std::numeric_limits<float>::quiet_NaN());
    alice.send(poisoned, sessionPort());
    // Mode 250 from bob, who is not listed: it is rejected before any slot is given.
    std::vector<uint8_t> badMode = stateDatagram(5.0f, 250.0f);
    bob.send(badMode, sessionPort());
    exchange();
    // The short state's frame leaves silentFrames at 1, the ten frames take it to 11, and the
    // poisoned frame makes it 12, so neither bad datagram reset it.
    EXPECT_EQ(s.players[0]->silentFrames, 12);
    EXPECT_EQ(s.players[0]->kite->nodes[0]->history[0], (Vec3{5, 0, 0}));
    EXPECT_EQ(s.players[1], nullptr);  // nor registers a newcomer
}

TEST_F(SessionTest, StateGoesToActivePlayersEverySeventhFrame) {
    CMultiplayer& s = open("ip: alice 127.0.0.1\nip: bob 127.0.0.2\n");
    ownKite->nodes[0]->position = {1, 2, 3};
    int received[2] = {};
    // Sends fall on frames 7, 14 and 21, with one state to each active player each time.
    for (int frame = 1; frame <= 21; ++frame) {
        exchange();
        int a = alice.countOfType(kStateDatagram), b = bob.countOfType(kStateDatagram);
        EXPECT_EQ(a, frame % 7 == 0 ? 1 : 0) << "frame " << frame;
        received[0] += a;
        received[1] += b;
    }
    EXPECT_EQ(received[0], 3);
    EXPECT_EQ(received[1], 3);
    // What goes out is the local kite.
    s.players[1]->active = 0;
    exchange(7);
    auto got = alice.drain();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].size(), kDatagramSize);
    CStateValues v = decodeState({got[0].data(), got[0].size()});
    EXPECT_EQ(v.nodes[0], (Vec3{1, 2, 3}));
    EXPECT_EQ(bob.countOfType(kStateDatagram), 0);
}

TEST_F(SessionTest, SilentPlayerFallsInactiveAfter1600FramesAndComesBack) {
    CMultiplayer& s = open("ip: alice 127.0.0.1\n");
    CRemotePlayer& p = *s.players[0];
    int sent = 0;
    // 1600 silent frames leave the player active, and the seven-frame cadence gives 1600 / 7 = 228
    // sends meanwhile.
    for (int frame = 1; frame <= 1600; ++frame) {
        exchange();
        sent += alice.countOfType(kStateDatagram);
    }
    EXPECT_EQ(p.active, 1);
    EXPECT_TRUE(s.isDrawn(&p));
    EXPECT_EQ(sent, 1600 / 7);

    exchange();  // frame 1601
    EXPECT_EQ(p.active, 0);
    EXPECT_EQ(p.silentFrames, kSilentFrameLimit);
    EXPECT_FALSE(s.isDrawn(&p));
    // An inactive player is sent no state, so two full send periods pass without one.
    exchange(14);
    EXPECT_EQ(alice.countOfType(kStateDatagram), 0);

    fakeNow += 16;
    // One state reactivates the player, who is drawn again and gets the next send.
    alice.send(stateDatagram(2.0f), sessionPort());
    exchange();
    EXPECT_EQ(p.active, 1);
    EXPECT_TRUE(s.isDrawn(&p));
    exchange(7);
    EXPECT_EQ(alice.countOfType(kStateDatagram), 1);
}

TEST_F(SessionTest, DisabledSessionStopsReceivingSendingAndDrawingButNotChat) {
    CMultiplayer& s = open("ip: alice 127.0.0.1\n");
    CRemotePlayer& p = *s.players[0];
    s.enabled = 0;
    alice.send(stateDatagram(6.0f), sessionPort());
    // 2000 frames is past the 1600-frame silence limit, so a running count would have deactivated
    // the player.
    exchange(2000);
    EXPECT_EQ(newestX(0), 0.0f);
    EXPECT_EQ(p.silentFrames, 0);  // nothing is timed out either
    EXPECT_EQ(alice.countOfType(kStateDatagram), 0);
    EXPECT_FALSE(s.isDrawn(&p));

    s.SendChat("still here");
    auto got = alice.drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][0], kChatDatagram);
    EXPECT_STREQ(reinterpret_cast<const char*>(got[0].data() + 4), "still here");

    // The state was left waiting in the queue, not read and thrown away.
    s.enabled = 1;
    fakeNow += 16;
    exchange();
    EXPECT_EQ(newestX(0), 6.0f);
}

TEST_F(SessionTest, ChatGoesToEveryPlayerActiveOrNot) {
    CMultiplayer& s = open("ip: alice 127.0.0.1\nip: bob 127.0.0.2\n");
    s.players[1]->active = 0;
    s.SendChat("hello");
    EXPECT_EQ(alice.countOfType(kChatDatagram), 1);
    EXPECT_EQ(bob.countOfType(kChatDatagram), 1);
}

// Chat is printed from any sender as one line per datagram with a trailing newline, so the empty
// text prints just the newline.
TEST_F(SessionTest, ChatLinesArePrintedFromAnyone) {
    struct Case {
        const char* text;
        const char* printed;
    };
    // Control characters would drive the terminal; they show as '?'.
    const Case cases[] = {{"hi there", "hi there\n"}, {"\x1b[2Jgone", "?[2Jgone\n"},
                          {"tab\there\r", "tab?here?\n"}, {"", "\n"}};
    open("ip: alice 127.0.0.1\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bob.send(chatDatagram(c.text), sessionPort());  // bob is not on the list
        testing::internal::CaptureStdout();
        exchange();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
    }
}

TEST_F(SessionTest, SafetyTextUnhooksOnlyWhenHookedInAndLetsGo) {
    struct Case {
        int unhookedBefore;
        std::vector<uint8_t> commands;
    };
    // With unhooked at 0 the text runs command 'u' through the hook, and with 1 no command runs.
    // Either way nothing is printed and the local kite's mode goes from 1 to 3.
    for (const Case& c : {Case{0, {'u'}}, Case{1, {}}}) {
        SCOPED_TRACE(c.unhookedBefore);
        commandsRun.clear();
        unhooked = c.unhookedBefore;
        ownKite->control->mode = 1;
        open("ip: alice 127.0.0.1\n");
        alice.send(chatDatagram("//dkxknx//"), sessionPort());
        testing::internal::CaptureStdout();
        exchange();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(commandsRun, c.commands);
        EXPECT_EQ(ownKite->control->mode, 3);
    }
}

TEST_F(SessionTest, PlayerListLines) {
    struct Case {
        const char* what;
        std::string list;
        std::vector<std::pair<std::string, const char*>> players;
    };
    const std::string longName(40, 'n');
    // Only lines starting exactly with "ip:" at column 0 are taken, and an entry needs both a name
    // and an address. The space after the colon is optional, text after the address is ignored,
    // and names keep at most 31 characters.
    const Case cases[] = {
        {"two players", "ip: alice 127.0.0.1\nip: bob 127.0.0.2\n",
         {{"alice", "127.0.0.1"}, {"bob", "127.0.0.2"}}},
        {"name without address", "ip: bob\nip: carol 127.0.0.3\n", {{"carol", "127.0.0.3"}}},
        {"comments and other lines",
         "# ip: <name> <address>\n  ip: lead 127.0.0.4\n\nip:dave 127.0.0.5 extra\n",
         {{"dave", "127.0.0.5"}}},
        {"name cut to 31", "ip: " + longName + " 127.0.0.6\n",
         {{longName.substr(0, 31), "127.0.0.6"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMultiplayer& s = open(c.list);
        size_t i = 0;
        for (; i < c.players.size(); ++i) {
            ASSERT_NE(s.players[i], nullptr);
            EXPECT_EQ(s.players[i]->name, c.players[i].first);
            EXPECT_EQ(s.players[i]->address, ip(c.players[i].second));
            EXPECT_EQ(s.players[i]->active, 1);
        }
        EXPECT_EQ(s.players[i], nullptr);
    }
}

TEST_F(SessionTest, PlayerListFillsAtMostThirtyTwoSlots) {
    std::string list;
    // 40 entries on distinct addresses; only the first 32 get slots, in file order.
    for (int i = 0; i < 40; ++i) list += "ip: p" + std::to_string(i) + " 127.0.1." + std::to_string(i) + "\n";
    CMultiplayer& s = open(list);
    for (int i = 0; i < kMaxPlayers; ++i) EXPECT_EQ(s.players[i]->name, "p" + std::to_string(i));
}

TEST_F(SessionTest, MissingPlayerListLeavesTheSessionEmptyButWorking) {
    CNetSettings settings;
    settings.localPort = 0;
    // The file does not exist: the constructor prints "could not open" with the path, keeps the
    // session enabled, and leaves slot 0 as the first free one.
    settings.playerListPath = tempPath("no-such-list.txt");
    settings.kitePath = kitePath;
    testing::internal::CaptureStdout();
    CMultiplayer s(settings);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "could not open " + settings.playerListPath + "\n");
    EXPECT_EQ(s.enabled, 1);
    EXPECT_EQ(s.freeSlot(), 0);
}

TEST_F(SessionTest, TakenPortLeavesTheSessionDeaf) {
    CNetSettings settings;
    settings.localPort = alice.port();  // alice holds it on 127.0.0.1
    settings.peerPort = alice.port();
    settings.playerListPath = writeFile("players.txt", "ip: bob 127.0.0.2\n");
    settings.kitePath = kitePath;
    CMultiplayer s(settings);
    EXPECT_FALSE(s.socket.isOpen());
    s.NetworkExchange();
    s.SendChat("lost");
    EXPECT_EQ(bob.countOfType(kChatDatagram), 0);
}
