// Cost of the per-frame network exchange with a full session: 31 peers, each sending its
// kite state every 7th frame (staggered), while the session sends its own state to all
// of them every 7th frame. The target is well under 1 ms per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "app/Globals.h"
#include "kite/Kite.h"
#include "net/Datagram.h"
#include "net/Multiplayer.h"
#include "net/NetClock.h"
#include "net/RemotePlayer.h"
#include "net/Socket.h"

namespace {
constexpr int kPeers = 31;
int benchNow = 1000;
int benchClock() { return benchNow; }

// The benchmark's player list and kite file live in a directory of its own, removed on exit.
struct BenchDir {
    std::string path;
    BenchDir() {
        char pattern[] = "/tmp/bench_network_XXXXXX";
        if (mkdtemp(pattern)) path = pattern;
    }
    ~BenchDir() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

std::string writeFile(const std::string& name, const std::string& text) {
    static BenchDir dir;
    std::string path = dir.path + "/" + name;
    FILE* f = fopen(path.c_str(), "w");
    if (f) {
        fputs(text.c_str(), f);
        fclose(f);
    }
    return path;
}

std::string fortyNodeKite() {
    std::string text;
    char line[96];
    for (int i = 0; i < kMaxNetNodes; ++i) {
        snprintf(line, sizeof line, ".node %d %d %d 1 0 0\n", i, 10 + i, -i);
        text += line;
    }
    return writeFile("kite.k", text);
}

std::string peerAddress(int k) { return "127.0.0." + std::to_string(k + 2); }

struct CLoadedSession {
    std::unique_ptr<CKite> ownKite;
    std::unique_ptr<CKite> peerKite;
    std::unique_ptr<CUdpSocket> peers[kPeers];
    std::unique_ptr<CMultiplayer> session;
    uint8_t datagram[kDatagramSize];

    CLoadedSession() {
        std::string kitePath = fortyNodeKite();
        ownKite = std::make_unique<CKite>(kitePath.c_str());
        peerKite = std::make_unique<CKite>(kitePath.c_str());
        localKite = ownKite.get();
        networkClock = benchClock;
        std::string list;
        uint16_t peerPort = 0;
        for (int k = 0; k < kPeers; ++k) {
            peers[k] = std::make_unique<CUdpSocket>();
            peers[k]->create();
            peers[k]->bind(addressFromText(peerAddress(k).c_str()), peerPort);
            peerPort = peers[k]->boundPort;
            list += "ip: peer" + std::to_string(k) + " " + peerAddress(k) + "\n";
        }
        CNetSettings s;
        s.localPort = 0;
        s.peerPort = peerPort;
        s.playerListPath = writeFile("players.txt", list);
        s.kitePath = kitePath;
        session = std::make_unique<CMultiplayer>(s);
    }
    ~CLoadedSession() {
        session.reset();
        resetNetworkClock();
        resetAppGlobals();
    }

    // Outside the measured time: the peers due this frame send, and every peer reads
    // what the session sent it.
    void peersAct(int frame) {
        for (int k = 0; k < kPeers; ++k) {
            uint8_t sink[kDatagramSize];
            while (peers[k]->receive(sink, sizeof sink, nullptr, nullptr) >= 0) {
            }
            if (frame % 7 != k % 7) continue;
            peerKite->nodes[0]->position.x = static_cast<float>(frame % 100);
            encodeState(*peerKite, datagram);
            peers[k]->send(datagram, kDatagramSize, addressFromText("127.0.0.1"),
                           session->socket.boundPort);
        }
    }
};

void BM_NetworkExchange31Peers(benchmark::State& state) {
    CLoadedSession load;
    if (!load.session->socket.isOpen()) {
        state.SkipWithError("no loopback socket");
        return;
    }
    // Every 7th frame also sends 31 datagrams: its mean cost is reported on its own.
    int frame = 0;
    double sendFramesUs = 0.0;
    int sendFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        load.peersAct(frame);
        benchNow += 16;
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        load.session->NetworkExchange();
        if (frame++ % 7 == 6) {
            sendFramesUs += std::chrono::duration<double, std::micro>(
                                std::chrono::steady_clock::now() - start).count();
            ++sendFrames;
        }
    }
    int active = 0;
    for (CRemotePlayer* p : load.session->players) active += p && p->active;
    state.counters["activePeers"] = active;
    state.counters["sendFrameUs"] = sendFrames ? sendFramesUs / sendFrames : 0.0;
}
BENCHMARK(BM_NetworkExchange31Peers)->Unit(benchmark::kMicrosecond)->Iterations(7000);

// Drawing side of the same load: the 31 remote kites interpolated once per frame.
void BM_Interpolate31Kites(benchmark::State& state) {
    CLoadedSession load;
    for (int frame = 0; frame < 7 * 5; ++frame) {
        load.peersAct(frame);
        benchNow += 16;
        load.session->NetworkExchange();
    }
    for (auto _ : state) {
        benchNow += 1;
        for (CRemotePlayer* p : load.session->players)
            if (p) InterpolateRemoteKite(*p->kite);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Interpolate31Kites)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
