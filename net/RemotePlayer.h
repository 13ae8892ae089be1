#pragma once
#include <cstdint>

#include "net/Datagram.h"

class CKite;

constexpr int kPlayerNameSize = 32;
// A player silent for more frames than this is no longer drawn or sent state.
constexpr int kSilentFrameLimit = 1600;
// Coordinates and rider values beyond this magnitude cannot come from a real kite in
// the world; a state carrying one is dropped rather than drawn.
constexpr float kMaxStateMagnitude = 1.0e5f;
// Rider modes run from 0 to this value.
constexpr int kMaxRiderMode = 3;
// A late datagram lets the drawn kite run on at most this far past the newest shape.
constexpr float kMaxExtrapolation = 1.5f;

// One peer: its kite system mirrored from the wire, drawn with its name above it.
class CRemotePlayer {
public:
    CKite* kite = nullptr;  // owned; built from the same default kite file as the local one
    int32_t silentFrames = 0;
    uint32_t address = 0;  // IPv4, network byte order
    char name[kPlayerNameSize] = {};
    int32_t active = 1;

    // The name is cut to 31 characters. kitePath is the default kite file in the program.
    CRemotePlayer(const char* playerName, uint32_t playerAddress, const char* kitePath);
    ~CRemotePlayer();
    CRemotePlayer(const CRemotePlayer&) = delete;
    CRemotePlayer& operator=(const CRemotePlayer&) = delete;
};

// Number of a kite's nodes that travel on the wire.
int carriedNodeCount(const CKite& kite);
// True when the mode is a rider mode and the rider values are finite and plausible.
bool stateHeaderIsSane(const CStateValues& values);
// True when, besides, every triple the kite would take is finite and inside the world.
bool remoteStateIsSane(const CKite& kite, const CStateValues& values);
// Stores a received state into a remote kite, stamped with networkClock(). A second
// state within the same millisecond is ignored. Returns whether it was stored.
bool ApplyRemoteState(CKite& kite, const CStateValues& values);
// Sets the node positions for drawing: a Hermite curve through the received shapes,
// from the third newest (just after a datagram) to the second newest one interval
// later, running on up to kMaxExtrapolation when the next datagram is late. Until four
// shapes have arrived the newest one is shown. Pulleys, which do not travel, are carried
// along with their nodes.
void InterpolateRemoteKite(CKite& kite);

// GL layer: draws an active player's kite system and its name (RemotePlayer_gl.cpp).
void DrawRemotePlayer(CRemotePlayer* player);
// GL layer: every player slot in order while the session is enabled; the frame calls
// this after the water pass.
void DrawRemotePlayers();
