#pragma once
#include <cstdint>
#include <string>

#include "kite/KiteFile.h"
#include "net/Datagram.h"
#include "net/Introduction.h"
#include "net/Socket.h"

class CRemotePlayer;

constexpr int kMaxPlayers = 32;
constexpr uint16_t kSessionPort = 5555;
// State goes out when the frame counter passes this value: every 7th frame.
constexpr int kSendEveryFrames = 6;
// A flood of datagrams is drained over several frames rather than stalling one.
constexpr int kMaxDatagramsPerFrame = 1024;

// Where the session listens, where it sends, and what it reads. The program uses the
// defaults; tests use free ports and their own files.
struct CNetSettings {
    uint16_t localPort = kSessionPort;  // bound on any local address; 0 = any free port
    uint16_t peerPort = kSessionPort;   // destination port of state and chat
    std::string playerListPath = "playerlist.txt";
    std::string kitePath = kDefaultKitePath;  // every remote player's kite
    void (*commandHook)(uint8_t code) = nullptr;  // null: the command layer's runCommand
};

// The UDP session: the peers' slots, the socket, and the frame-by-frame exchange of
// kite state, chat and introductions.
class CMultiplayer {
public:
    CRemotePlayer* players[kMaxPlayers] = {};  // null = free; a taken slot stays taken
    int32_t enabled = 0;  // 0 after "Disable multiplayer (m)", for good

    CNetSettings settings;
    CUdpSocket socket;
    int sendCounter = 0;
    int introducedCount = 0;  // introductions answered, at most kMaxPlayers
    CIntroduction introduction;

    // Opens the socket, reads the player list, then enables the session.
    CMultiplayer();
    explicit CMultiplayer(const CNetSettings& netSettings);
    ~CMultiplayer();
    CMultiplayer(const CMultiplayer&) = delete;
    CMultiplayer& operator=(const CMultiplayer&) = delete;

    // Reads "ip: <name> <address>" lines of the player list into free slots.
    void LoadPlayerList();
    // Once per frame: receive, step an introduction, send state every 7th frame, and
    // count silent frames. Does nothing while disabled.
    void NetworkExchange();
    // Acts on one received datagram from the given sender.
    void HandleDatagram(const CDatagramView& datagram, uint32_t fromAddress);
    // Sends a chat line to every player, active or not, even while disabled.
    void SendChat(const char* text);

    // First free slot, or -1.
    int freeSlot() const;
    // Whether a player's kite is drawn this frame.
    bool isDrawn(const CRemotePlayer* player) const;

private:
    uint8_t receiveBuffer[kDatagramSize] = {};
    uint8_t sendBuffer[kDatagramSize] = {};

    void receiveWaiting();
    void sendStateToActivePlayers();
    void countSilentFrames();
    void handleState(const CDatagramView& datagram, uint32_t fromAddress);
    void handleChat(const CDatagramView& datagram);
    void startIntroduction(const CDatagramView& datagram);
    void stepIntroduction();
    void sendHello(uint32_t address, uint16_t port);
};

extern CMultiplayer* network;  // the session, created at start-up

// Closes and frees the session (tests) and points the clock back at the steady clock.
void resetNetwork();
