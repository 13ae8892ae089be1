#pragma once
// Small fixtures shared by the session tests: kite files, player lists, a fake clock and
// raw peer sockets on loopback.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "kite/Kite.h"
#include "net/Datagram.h"
#include "net/Multiplayer.h"
#include "net/NetClock.h"
#include "net/RemotePlayer.h"
#include "net/Socket.h"

namespace nettest {

inline int fakeNow = 1000;
inline int fakeClock() { return fakeNow; }

inline std::string tempPath(const std::string& name) {
    return testing::TempDir() + "breezora_net_" + std::to_string(getpid()) + "_" + name;
}

inline std::string writeFile(const std::string& name, const std::string& text) {
    std::string path = tempPath(name);
    FILE* f = fopen(path.c_str(), "w");
    EXPECT_NE(f, nullptr) << path;
    if (f) {
        fputs(text.c_str(), f);
        fclose(f);
    }
    return path;
}

// Node records for a test kite: node i at (i, 10 + i, -i).
inline std::string nodeRecords(int nodeCount) {
    std::string text;
    char line[128];
    for (int i = 0; i < nodeCount; ++i) {
        snprintf(line, sizeof line, ".node %d %d %d 1 0 0\n", i, 10 + i, -i);
        text += line;
    }
    return text;
}

// A kite file of nodeCount nodes, node i at (i, 10 + i, -i). From 36 nodes on the kite
// has its rider records, so mode, leg pull and grab travel.
inline std::string writeKite(int nodeCount) {
    return writeFile("kite" + std::to_string(nodeCount) + ".k", nodeRecords(nodeCount));
}

inline uint32_t ip(const char* text) { return addressFromText(text); }

// A peer: a raw socket on a loopback address.
struct CPeer {
    CUdpSocket socket;
    CPeer() = default;
    explicit CPeer(const char* address, uint16_t port = 0) { open(address, port); }
    bool open(const char* address, uint16_t port = 0) {
        return socket.create() && socket.bind(ip(address), port);
    }
    uint16_t port() const { return socket.boundPort; }
    void send(const std::vector<uint8_t>& bytes, uint16_t toPort) {
        socket.send(bytes.data(), bytes.size(), ip("127.0.0.1"), toPort);
    }
    // Datagrams waiting, by type; reads them all.
    std::vector<std::vector<uint8_t>> drain() {
        std::vector<std::vector<uint8_t>> got;
        uint8_t buffer[kDatagramSize];
        long n;
        while ((n = socket.receive(buffer, sizeof buffer, nullptr, nullptr)) >= 0)
            got.emplace_back(buffer, buffer + n);
        return got;
    }
    int countOfType(uint8_t type) {
        int count = 0;
        for (auto& d : drain())
            if (!d.empty() && d[0] == type) ++count;
        return count;
    }
};

// Two peers on one port of two loopback addresses, as two machines would be; the port
// is free on the first address but may be taken on the second, so a few are tried.
inline bool openPeerPair(CPeer& first, const char* firstAddress, CPeer& second,
                         const char* secondAddress) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (first.open(firstAddress) && second.open(secondAddress, first.port())) return true;
    }
    return false;
}

inline void putFloatLE(std::vector<uint8_t>& b, size_t offset, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    for (int i = 0; i < 4; ++i) b[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
}

// A state datagram with every carried node at (x, x + 1, x + 2).
inline std::vector<uint8_t> stateDatagram(float x, float mode = 1.0f) {
    std::vector<uint8_t> b(kDatagramSize, 0);
    putFloatLE(b, 4, mode);
    for (int i = 0; i < kMaxNetNodes; ++i) {
        putFloatLE(b, kStateNodesOffset + 12 * i, x);
        putFloatLE(b, kStateNodesOffset + 12 * i + 4, x + 1);
        putFloatLE(b, kStateNodesOffset + 12 * i + 8, x + 2);
    }
    return b;
}

inline std::vector<uint8_t> chatDatagram(const char* text) {
    std::vector<uint8_t> b(kDatagramSize);
    encodeChat(text, b.data());
    return b;
}

}  // namespace nettest
