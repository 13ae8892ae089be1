/*
 * Runs the peer session over one UDP socket. Each frame, NetworkExchange reads waiting datagrams,
 * advances a pending introduction, sends the local kite's state to active players every few frames
 * and ages silent players. Players come from a list file or register themselves with their first
 * state datagram, taking the first free slot; the session owns and deletes them. Chat lines are
 * printed with control characters replaced, except one fixed text that unhooks the local rider.
 */
#include "net/Multiplayer.h"

#include <cstdio>
#include <cstring>

#include "app/Commands.h"
#include "app/Globals.h"
#include "kite/Kite.h"
#include "net/NetClock.h"
#include "net/RemotePlayer.h"
#include "physics/FlightState.h"

CMultiplayer* network = nullptr;

namespace {
// A peer's chat line that unhooks the rider and lets go of the bar; never shown.
constexpr const char* kSafetyText = "//dkxknx//";
constexpr int kLetGoMode = 3;
constexpr size_t kPlayerListLineSize = 1024;

// Control characters from the wire would drive the user's terminal; show them as '?'.
void makePrintable(char* text) {
    for (char* c = text; *c; ++c) {
        unsigned char u = static_cast<unsigned char>(*c);
        if (u < 0x20 || u == 0x7f) *c = '?';
    }
}
}  // namespace

CMultiplayer::CMultiplayer() : CMultiplayer(CNetSettings{}) {}

CMultiplayer::CMultiplayer(const CNetSettings& netSettings) : settings(netSettings) {
    // A failed bind leaves the socket closed: the session then neither receives nor sends.
    if (socket.create()) socket.bind(0, settings.localPort);
    LoadPlayerList();
    enabled = 1;
}

CMultiplayer::~CMultiplayer() {
    for (CRemotePlayer*& p : players) {
        delete p;
        p = nullptr;
    }
}

int CMultiplayer::freeSlot() const {
    for (int i = 0; i < kMaxPlayers; ++i)
        if (!players[i]) return i;
    return -1;
}

bool CMultiplayer::isDrawn(const CRemotePlayer* player) const {
    // Only an active value of exactly 1 counts as drawn.
    return enabled && player && player->active == 1;
}

void CMultiplayer::LoadPlayerList() {
    const char* path = settings.playerListPath.c_str();
    FILE* f = fopen(path, "r");
    if (!f) {
        printf("could not open %s\n", path);
        return;
    }
    char line[kPlayerListLineSize];
    char name[kPlayerListLineSize];
    char addressText[kPlayerListLineSize];
    while (fgets(line, sizeof line, f)) {
        // Lines not of the form "ip: name address" are skipped; the 1023 widths keep each word
        // inside its 1024-byte buffer.
        if (sscanf(line, "ip: %1023s %1023s\n", name, addressText) != 2) continue;
        // Both words are cut to kPlayerNameSize - 1 characters before use.
        name[kPlayerNameSize - 1] = '\0';
        addressText[kPlayerNameSize - 1] = '\0';
        int slot = freeSlot();
        // Once every slot is taken, the remaining lines are read and dropped.
        if (slot < 0) continue;
        players[slot] =
            new CRemotePlayer(name, addressFromText(addressText), settings.kitePath.c_str());
    }
    fclose(f);
}

void CMultiplayer::NetworkExchange() {
    if (!enabled) return;
    receiveWaiting();
    stepIntroduction();
    sendStateToActivePlayers();
    countSilentFrames();
}

void CMultiplayer::receiveWaiting() {
    // At most kMaxDatagramsPerFrame datagrams are handled per frame; a negative result ends the
    // loop early.
    for (int n = 0; n < kMaxDatagramsPerFrame; ++n) {
        uint32_t from = 0;
        long length = socket.receive(receiveBuffer, sizeof receiveBuffer, &from, nullptr);
        if (length < 0) break;
        if (length == 0) continue;  // an empty datagram carries nothing
        HandleDatagram({receiveBuffer, static_cast<size_t>(length)}, from);
    }
}

void CMultiplayer::sendStateToActivePlayers() {
    // State goes out on every (kSendEveryFrames + 1)th call: the counter must exceed the limit,
    // then it restarts at 0.
    if (++sendCounter <= kSendEveryFrames) return;
    sendCounter = 0;
    if (!localKite) return;
    encodeState(*localKite, sendBuffer);
    for (CRemotePlayer* p : players)
        if (p && p->active) socket.send(sendBuffer, kDatagramSize, p->address, settings.peerPort);
}

void CMultiplayer::countSilentFrames() {
    for (CRemotePlayer* p : players) {
        if (!p) continue;
        // The counter is capped at the limit, so it cannot overflow while a player stays quiet;
        // one sane state resets it.
        if (++p->silentFrames > kSilentFrameLimit) {
            p->active = 0;
            p->silentFrames = kSilentFrameLimit;
        }
    }
}

void CMultiplayer::HandleDatagram(const CDatagramView& datagram, uint32_t fromAddress) {
    switch (datagram.type()) {
    case kStateDatagram:
        handleState(datagram, fromAddress);
        break;
    case kIntroductionDatagram:
        startIntroduction(datagram);
        break;
    case kHelloDatagram:
        if (introduction.pending) introduction.helloSeen = 1;
        break;
    case kChatDatagram:
        handleChat(datagram);
        break;
    default:
        break;
    }
}

void CMultiplayer::handleState(const CDatagramView& datagram, uint32_t fromAddress) {
    CStateValues values = decodeState(datagram);
    // A state that fails the header check is dropped before matching, so it never registers a
    // newcomer either.
    if (!stateHeaderIsSane(values)) return;
    bool matched = false;
    for (CRemotePlayer* p : players) {
        // Every player with this address is updated, not just the first.
        if (!p || p->address != fromAddress) continue;
        matched = true;
        // A matched player whose state fails the check is not refreshed, but it still prevents the
        // sender being registered again.
        if (!remoteStateIsSane(*p->kite, values)) continue;
        p->silentFrames = 0;
        p->active = 1;
        ApplyRemoteState(*p->kite, values);
    }
    if (matched) return;
    // The first state of a newcomer only registers it; its kite moves from the next one.
    int slot = freeSlot();
    // When no slot is free, the sender stays unregistered and its states keep arriving unmatched.
    if (slot >= 0) players[slot] = new CRemotePlayer("unknown", fromAddress, settings.kitePath.c_str());
}

void CMultiplayer::handleChat(const CDatagramView& datagram) {
    char text[kMaxReceivedChat + 1];
    decodeChat(datagram, text);
    if (std::strcmp(text, kSafetyText) == 0) {
        // Unhooking goes through the settings' hook, or runCommand when there is none, and only if
        // the rider is still hooked; the bar is let go in either case.
        if (unhooked == 0) (settings.commandHook ? settings.commandHook : runCommand)('u');
        if (localKite && localKite->control) localKite->control->mode = kLetGoMode;
        return;
    }
    makePrintable(text);
    printf("%s\n", text);
    fflush(stdout);
}

// Anyone may send introductions; taking one at a time, with its hellos paced over the
// following frames, keeps a stream of them from stalling the program.
void CMultiplayer::startIntroduction(const CDatagramView& datagram) {
    // A new introduction replaces the old one only after it has ended, and the reset clears tries
    // and helloSeen.
    if (introduction.pending) return;
    introduction = CIntroduction{};
    introduction.pending = 1;
    decodeIntroduction(datagram, &introduction.address, &introduction.port);
    // The first hello goes out at once, counting as a try and starting the spacing.
    sendHello(introduction.address, introduction.port);
}

void CMultiplayer::stepIntroduction() {
    int now = networkClock();
    switch (introduction.next(now)) {
    case CIntroduction::kWait:
        break;
    case CIntroduction::kSendHello:
        sendHello(introduction.address, introduction.port);
        break;
    case CIntroduction::kAnswered:
        // The answering hello goes out even after kMaxPlayers introductions; only the printed
        // count stops growing there.
        sendHello(introduction.address, introduction.port);
        introduction.pending = 0;
        if (introducedCount < kMaxPlayers) {
            ++introducedCount;
            printf("new player: %d, %d\n", addressAsStoredInteger(introduction.address),
                   static_cast<int>(introduction.port));
            fflush(stdout);
        }
        break;
    case CIntroduction::kGiveUp:
        introduction.pending = 0;
        break;
    }
}

void CMultiplayer::sendHello(uint32_t address, uint16_t port) {
    encodeHello(sendBuffer);
    socket.send(sendBuffer, kDatagramSize, address, port);
    // Every hello, the answering one included, counts as a try and restarts the spacing timer.
    ++introduction.tries;
    introduction.lastTryTime = networkClock();
}

void CMultiplayer::SendChat(const char* text) {
    encodeChat(text, sendBuffer);
    // Chat goes to every player in a slot, active or not.
    for (CRemotePlayer* p : players)
        if (p) socket.send(sendBuffer, kDatagramSize, p->address, settings.peerPort);
}

void resetNetwork() {
    // Deleting the session frees its players; the clock restarts for the next session.
    delete network;
    network = nullptr;
    resetNetworkClock();
}
