// write_seeds <kite-file> <folder>: writes the datagram target's seed inputs, one file
// per message type, each encoded by the session's own writers from the given kite:
// state (twice from one sender, so the second moves the newcomer's kite), chat, the
// safety text, hello, an introduction answered by a hello, and a short datagram.
// Each message is framed as the datagram target reads it: sender byte, length (two
// bytes, little-endian), then the datagram.
#include <cstdio>
#include <string>
#include <vector>

#include "kite/Kite.h"
#include "net/Datagram.h"
#include "net/Socket.h"

namespace {
using Bytes = std::vector<uint8_t>;

void frame(Bytes& out, uint8_t sender, const uint8_t* datagram, size_t length) {
    out.push_back(sender);
    out.push_back(static_cast<uint8_t>(length));
    out.push_back(static_cast<uint8_t>(length >> 8));
    out.insert(out.end(), datagram, datagram + length);
}

bool save(const std::string& path, const Bytes& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return (std::fclose(f) == 0) && ok;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <kite-file> <folder>\n", argv[0]);
        return 2;
    }
    CKite kite(argv[1]);
    std::string folder = argv[2];
    uint8_t d[kDatagramSize];
    // Sender selectors: 0 a listed player, 1 the address two players share, 2 a stranger;
    // bits 2 and up move the clock, bit 7 runs a frame exchange after the datagram.
    const uint8_t listed = 0x04, shared = 0x05, stranger = 0x06, strangerWithFrame = 0x86;
    struct Seed {
        const char* name;
        Bytes bytes;
    } seeds[7];

    encodeState(kite, d);
    seeds[0].name = "state";
    frame(seeds[0].bytes, listed, d, kDatagramSize);
    frame(seeds[0].bytes, shared, d, kDatagramSize);
    frame(seeds[0].bytes, stranger, d, kDatagramSize);
    frame(seeds[0].bytes, stranger, d, kDatagramSize);

    seeds[1].name = "chat";
    encodeChat("hello from the beach", d);
    frame(seeds[1].bytes, stranger, d, kDatagramSize);

    seeds[2].name = "chat_safety";
    encodeChat("//dkxknx//", d);
    frame(seeds[2].bytes, listed, d, kDatagramSize);

    seeds[3].name = "hello";
    encodeHello(d);
    frame(seeds[3].bytes, stranger, d, kDatagramSize);

    seeds[4].name = "introduction";
    encodeIntroduction(addressFromText("127.0.0.5"), 5555, d);
    frame(seeds[4].bytes, strangerWithFrame, d, kDatagramSize);
    encodeHello(d);
    frame(seeds[4].bytes, strangerWithFrame, d, kDatagramSize);
    frame(seeds[4].bytes, strangerWithFrame, d, 0);

    seeds[5].name = "state_short";
    encodeState(kite, d);
    frame(seeds[5].bytes, listed, d, 100);

    seeds[6].name = "empty";
    frame(seeds[6].bytes, listed, d, 0);

    for (const Seed& s : seeds)
        if (!save(folder + "/" + s.name, s.bytes)) {
            std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), s.name);
            return 1;
        }
    return 0;
}
