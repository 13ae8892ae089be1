// Any datagrams of 0 to 512 bytes from any sender, on a session that knows three
// players (two of them sharing one address). The session must stay sound: players
// only in free slots and never more than 32, names terminated, silent-frame counts and
// flags in range, remote kites finite wherever they are drawn, and the local rider in
// one of its modes.
//
// Input: a sequence of messages, each one sender byte, two length bytes (little-endian,
// taken modulo 513) and up to that many datagram bytes. The sender byte picks the address
// (a listed player, the shared address, or a new one) and how far the clock moves.
//
// The session's socket is closed before any datagram arrives, so an introduction's
// hellos go nowhere: only HandleDatagram and the frame exchange are exercised.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "app/Globals.h"
#include "kite/Kite.h"
#include "net/Multiplayer.h"
#include "net/NetClock.h"
#include "net/RemotePlayer.h"
#include "net/Socket.h"
#include "physics/FlightState.h"

namespace {
using fuzz::require;

int now = 1000;
int fakeClock() { return now; }
void noCommand(uint8_t) {}

std::string kitePath, playerListPath;
CKite* ownKite = nullptr;

// A kite of 41 nodes: one more than travels, and enough for the rider records.
std::string writeKite() {
    std::string text;
    char line[96];
    for (int i = 0; i < 41; ++i) {
        std::snprintf(line, sizeof line, ".node %d %d %d 1 0 0\n", i, 10 + i, -i);
        text += line;
    }
    return fuzz::writeScratchFile(".k", reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::string writePlayerList() {
    const std::string text = "ip: alice 127.0.0.1\nip: bob 127.0.0.2\nip: bobs-laptop 127.0.0.2\n";
    return fuzz::writeScratchFile(".players", reinterpret_cast<const uint8_t*>(text.data()),
                                  text.size());
}

uint32_t senderAddress(uint8_t selector, int message) {
    switch (selector & 3) {
    case 0: return addressFromText("127.0.0.1");
    case 1: return addressFromText("127.0.0.2");
    case 2: return addressFromText("127.0.0.9");  // never listed
    default: {
        // A fresh address per message, so newcomers can fill every slot.
        std::string text = "127.1." + std::to_string(message / 256) + "." + std::to_string(message % 256);
        return addressFromText(text.c_str());
    }
    }
}

bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void checkSession(CMultiplayer& session) {
    require(session.introducedCount >= 0 && session.introducedCount <= kMaxPlayers);
    for (CRemotePlayer* p : session.players) {
        if (!p) continue;
        bool terminated = false;
        for (char c : p->name) terminated = terminated || c == '\0';
        require(terminated);
        require(p->silentFrames >= 0 && p->silentFrames <= kSilentFrameLimit);
        require(p->active == 0 || p->active == 1);
        InterpolateRemoteKite(*p->kite);
        p->kite->forEachNode([](const CKiteNode& n, int) { require(finite(n.position)); });
        if (p->kite->control) {
            require(p->kite->control->mode >= 0 && p->kite->control->mode <= kMaxRiderMode);
            for (float v : {p->kite->control->legPull[0], p->kite->control->legPull[1],
                            p->kite->control->grab[0], p->kite->control->grab[1]})
                require(std::isfinite(v));
        }
    }
    require(ownKite->control->mode >= 0 && ownKite->control->mode <= kMaxRiderMode);
}
}  // namespace

void fuzz::setUpTarget() {
    kitePath = writeKite();
    playerListPath = writePlayerList();
    ownKite = new CKite(kitePath.c_str());
    localKite = ownKite;
    networkClock = fakeClock;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    now = 1000;
    unhooked = 0;
    ownKite->control->mode = 0;
    CNetSettings settings;
    settings.localPort = 0;
    settings.playerListPath = playerListPath;
    settings.kitePath = kitePath;
    settings.commandHook = noCommand;
    CMultiplayer session(settings);
    session.socket.close();

    size_t at = 0;
    for (int message = 0; at + 3 <= size; ++message) {
        uint8_t selector = data[at];
        size_t length = (data[at + 1] | data[at + 2] << 8) % (kDatagramSize + 1);
        at += 3;
        if (length > size - at) length = size - at;
        session.HandleDatagram({data + at, length}, senderAddress(selector, message));
        at += length;
        now += selector >> 2;  // 0 to 63 ms: same-millisecond states and paced hellos
        if (selector & 0x80) session.NetworkExchange();
        checkSession(session);
    }
    checkSession(session);
    return 0;
}
