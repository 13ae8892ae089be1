#include "net/RemotePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kite/Kite.h"
#include "net/NetClock.h"

CRemotePlayer::CRemotePlayer(const char* playerName, uint32_t playerAddress, const char* kitePath)
    : kite(new CKite(kitePath)), address(playerAddress) {
    std::strncpy(name, playerName, kPlayerNameSize - 1);
    name[kPlayerNameSize - 1] = '\0';
}

CRemotePlayer::~CRemotePlayer() { delete kite; }

int carriedNodeCount(const CKite& kite) {
    return std::max(0, std::min<int>(kite.nodeCount, kMaxNetNodes));
}

namespace {
bool isPlausible(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxStateMagnitude; }

template <typename F> void forEachCarriedNode(CKite& kite, F f) {
    for (int i = 0; i < carriedNodeCount(kite) && kite.node(i); ++i) f(*kite.nodes[i], i);
}

// Intervals between datagrams count as unsigned milliseconds, so a clock that steps back
// gives a long interval rather than a negative one.
uint32_t interval(const CKite& kite, int i) { return static_cast<uint32_t>(kite.receiveIntervals[i]); }
}  // namespace

bool stateHeaderIsSane(const CStateValues& values) {
    if (!isPlausible(values.mode)) return false;
    int mode = static_cast<int>(values.mode);
    if (mode < 0 || mode > kMaxRiderMode) return false;
    for (float v : {values.legPull[0], values.legPull[1], values.grab[0], values.grab[1]})
        if (!isPlausible(v)) return false;
    return true;
}

bool remoteStateIsSane(const CKite& kite, const CStateValues& values) {
    if (!stateHeaderIsSane(values)) return false;
    for (int i = 0; i < carriedNodeCount(kite); ++i) {
        const Vec3& p = values.nodes[i];
        if (!isPlausible(p.x) || !isPlausible(p.y) || !isPlausible(p.z)) return false;
    }
    return true;
}

bool ApplyRemoteState(CKite& kite, const CStateValues& values) {
    if (!remoteStateIsSane(kite, values)) return false;
    int now = networkClock();
    if (now == kite.lastReceiveTime) return false;
    for (int i = 3; i > 0; --i) kite.receiveIntervals[i] = kite.receiveIntervals[i - 1];
    kite.receiveIntervals[0] = static_cast<int32_t>(static_cast<uint32_t>(now) -
                                                    static_cast<uint32_t>(kite.lastReceiveTime));
    kite.lastReceiveTime = now;
    forEachCarriedNode(kite, [](CKiteNode& n, int) {
        for (int h = 3; h > 0; --h) n.history[h] = n.history[h - 1];
    });
    if (CKiteControl* c = kite.control) {
        c->mode = static_cast<int32_t>(values.mode);
        c->legPull[0] = values.legPull[0];
        c->legPull[1] = values.legPull[1];
        c->grab[0] = values.grab[0];
        c->grab[1] = values.grab[1];
    }
    forEachCarriedNode(kite, [&](CKiteNode& n, int i) { n.history[0] = values.nodes[i]; });
    return true;
}

namespace {
void interpolateNodes(CKite& kite) {
    uint32_t d0 = interval(kite, 0), d1 = interval(kite, 1), d2 = interval(kite, 2);
    // The curve needs four received shapes and three non-zero intervals between them;
    // before that the weights are undefined, so the newest shape stands in.
    if (d0 == 0 || d1 == 0 || d2 == 0 || interval(kite, 3) == 0) {
        forEachCarriedNode(kite, [](CKiteNode& n, int) { n.position = n.history[0]; });
        return;
    }
    uint32_t sinceLast = static_cast<uint32_t>(networkClock()) -
                         static_cast<uint32_t>(kite.lastReceiveTime);
    double t = std::min<double>(static_cast<double>(sinceLast) / d1, kMaxExtrapolation);
    double t2 = t * t, t3 = t2 * t;
    float h00 = static_cast<float>(2 * t3 - 3 * t2 + 1);
    float h01 = static_cast<float>(3 * t2 - 2 * t3);
    float h10 = static_cast<float>(t3 - 2 * t2 + t);
    float h11 = static_cast<float>(t3 - t2);
    float ratioOlder = static_cast<float>(static_cast<double>(d1) / d2);
    float ratioNewer = static_cast<float>(static_cast<double>(d1) / d0);
    forEachCarriedNode(kite, [&](CKiteNode& n, int) {
        const Vec3 &p0 = n.history[0], &p1 = n.history[1], &p2 = n.history[2], &p3 = n.history[3];
        Vec3 m0 = 0.5f * (p1 - p2) + 0.5f * ratioOlder * (p2 - p3);
        Vec3 m1 = 0.5f * (p1 - p2) + 0.5f * ratioNewer * (p0 - p1);
        n.position = h00 * p2 + h01 * p1 + h10 * m0 + h11 * m1;
    });
}

// Pulley positions do not travel in the datagram, so a remote kite's pulleys would stay
// where the kite file put them and their ropes would stretch from the flying kite back to
// the start. Each pulley is carried along with its three nodes instead: its designed
// position moved by as much as the middle of those nodes has moved from theirs.
void carryPulleysWithTheirNodes(CKite& kite) {
    kite.forEachPulley([](CKitePulley& pulley, int) {
        Vec3 moved{0.0f, 0.0f, 0.0f};
        for (const CKiteNode* n : pulley.nodes) {
            if (!n) return;
            moved = moved + (n->position - n->initialPosition);
        }
        pulley.position = pulley.initialPosition + moved * (1.0f / 3.0f);
    });
}
}  // namespace

void InterpolateRemoteKite(CKite& kite) {
    interpolateNodes(kite);
    carryPulleysWithTheirNodes(kite);
}
