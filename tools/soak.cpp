// soak [--steps N] [--seed S] [--kite FILE] [--land] [--quiet]
//
// Flies the kite for millions of steps under seeded random input, as a restless user
// would give it: pointer moves all over the window, riding and trick keys tapped or
// held, hooking in and out, the wind swept across its whole range and the kite reset
// now and then. Every node and pulley must stay finite and inside the world throughout.
// At the end it prints a hash of the final node positions; the same seed must give the
// same hash on every run, so two runs compared guard the step against hidden state.
//
// --land reads the world's pictures from objects/ and turns the advanced render targets
// on, so the rider meets land and throws spray; otherwise the world is open sea.
// Exit status: 0 when every check held, 1 when one failed, 2 for bad arguments.
#include <cinttypes>
#include <fcntl.h>
#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "FlightRunner.h"
#include "app/Commands.h"
#include "app/Globals.h"
#include "kite/Kite.h"
#include "physics/Spray.h"
#include "render/World.h"

namespace {
// The wind setting runs from -90 to 90 (shown halved, as knots).
constexpr float kWindRange = 90.0f;
// Horizontally a rider may sail far past the terrain, but no peer accepts a state
// beyond this (the session's plausibility limit), so neither do we.
constexpr float kHorizontalLimit = 1.0e5f;
// Nothing rests below the sea floor the contact rules imply, or flies out of sight.
constexpr float kLowestY = kSeaLevel - 10.0f;
constexpr float kHighestY = 1.0e4f;
// The frame empties the spray pool; the timer runs 8 steps per frame at start.
constexpr int kStepsPerFrame = 8;
constexpr long kCheckEvery = 1000;

// Keys a user taps while riding: jump, edges, flips, handle pass, tucks, grabs, the
// hook, wind up and down, and the kite reset.
constexpr char kTapKeys[] = " zx12345qwurfl";
// Keys that repeat every sixth step while held.
constexpr char kHoldKeys[] = "12345qwxz";

struct CSoakOptions {
    long steps = 2000000;
    uint32_t seed = 1;
    std::string kitePath = "objects/kite.k";
    bool land = false;
    bool quiet = false;
};

bool parseOptions(int argc, char** argv, CSoakOptions& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        char* end = nullptr;
        if (a == "--steps" && hasValue) {
            o.steps = std::strtol(argv[++i], &end, 10);
            if (*end || o.steps <= 0) return false;
        } else if (a == "--seed" && hasValue) {
            o.seed = static_cast<uint32_t>(std::strtoul(argv[++i], &end, 10));
            if (*end) return false;
        } else if (a == "--kite" && hasValue) {
            o.kitePath = argv[++i];
        } else if (a == "--land") {
            o.land = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else {
            return false;
        }
    }
    return true;
}

// Bits of the engine's output only: the standard distributions may differ between
// libraries, and the same seed must give the same flight everywhere.
class CInputs {
public:
    explicit CInputs(uint32_t seed) : engine_(seed) {}
    uint32_t below(uint32_t n) { return engine_() % n; }
    bool oneIn(uint32_t n) { return below(n) == 0; }

private:
    std::mt19937 engine_;
};

// One step's worth of user input, drawn from the seeded stream.
void giveInput(CInputs& in) {
    if (in.oneIn(20)) {
        // Drawn one after the other: the order of a call's arguments is unspecified.
        int x = static_cast<int>(in.below(1025));
        int y = static_cast<int>(in.below(769));
        onMouseMove(x, y);
    }
    if (in.oneIn(400)) {
        uint8_t key = static_cast<uint8_t>(kTapKeys[in.below(sizeof kTapKeys - 1)]);
        // The kite reset is rare: it puts the whole system back to its designed shape.
        if (key != 'l' || in.oneIn(50)) {
            onKey(key);
            onKeyUp(key);
        }
    }
    if (in.oneIn(3000)) onKey(static_cast<uint8_t>(kHoldKeys[in.below(sizeof kHoldKeys - 1)]));
    if (in.oneIn(1500) && heldKeys[0]) onKeyUp(heldKeys[0]);
    if (in.oneIn(40000)) windSpeed = static_cast<float>(static_cast<int>(in.below(91))) * 2.0f - kWindRange;
}

bool insideWorld(const Vec3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) &&
           std::fabs(p.x) <= kHorizontalLimit && std::fabs(p.z) <= kHorizontalLimit &&
           p.y >= kLowestY && p.y <= kHighestY;
}

bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Names the first node or pulley out of bounds; empty when all are sound.
std::string checkKite(const CKite& kite) {
    std::string fault;
    char text[160];
    kite.forEachNode([&](const CKiteNode& n, int i) {
        if (!fault.empty() || (insideWorld(n.position) && finite(n.velocity))) return;
        std::snprintf(text, sizeof text, "node %d at (%g, %g, %g) moving (%g, %g, %g)", i,
                      n.position.x, n.position.y, n.position.z, n.velocity.x, n.velocity.y,
                      n.velocity.z);
        fault = text;
    });
    kite.forEachPulley([&](const CKitePulley& p, int i) {
        if (!fault.empty() || (insideWorld(p.position) && finite(p.velocity))) return;
        std::snprintf(text, sizeof text, "pulley %d at (%g, %g, %g)", i, p.position.x,
                      p.position.y, p.position.z);
        fault = text;
    });
    return fault;
}

// FNV-1a over the bit patterns of every node position, in slot order.
uint64_t positionHash(const CKite& kite) {
    uint64_t hash = 1469598103934665603ull;
    kite.forEachNode([&](const CKiteNode& n, int) {
        const float values[3] = {n.position.x, n.position.y, n.position.z};
        unsigned char bytes[sizeof values];
        std::memcpy(bytes, values, sizeof values);
        for (unsigned char b : bytes) hash = (hash ^ b) * 1099511628211ull;
    });
    return hash;
}
}  // namespace

int main(int argc, char** argv) {
    CSoakOptions options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--steps N] [--seed S] [--kite FILE] [--land] [--quiet]\n", argv[0]);
        return 2;
    }
    resetFlightSession();
    CKite kite(options.kitePath.c_str());
    if (!kite.hasFixedRoles()) {
        std::fprintf(stderr, "soak: %s is not a kite that can fly\n", options.kitePath.c_str());
        return 2;
    }
    std::unique_ptr<CWorld> land;
    if (options.land) {
        land = std::make_unique<CWorld>();
        world = land.get();
        advancedRenderTargets = true;
    }
    startFlight(kite);
    // The jump statistics of a wild ride would drown the result.
    int console = -1;
    if (options.quiet) {
        std::fflush(stdout);
        console = dup(STDOUT_FILENO);
        int nothing = open("/dev/null", O_WRONLY);
        if (nothing >= 0) {
            dup2(nothing, STDOUT_FILENO);
            close(nothing);
        }
    }

    CInputs inputs(options.seed);
    std::string fault;
    long step = 0;
    for (; step < options.steps && fault.empty(); ++step) {
        giveInput(inputs);
        stepAndRepeatHeldKeys();
        if (step % kStepsPerFrame == 0) sprayPool.recordCount = 0;
        if ((step + 1) % kCheckEvery == 0) fault = checkKite(kite);
    }
    if (fault.empty()) fault = checkKite(kite);
    if (console >= 0) {
        std::fflush(stdout);
        dup2(console, STDOUT_FILENO);
        close(console);
    }
    if (!fault.empty()) {
        std::fprintf(stderr, "soak: seed %" PRIu32 ", after step %ld: %s\n", options.seed, step, fault.c_str());
        return 1;
    }
    std::printf("soak: %ld steps, seed %" PRIu32 ", hash %016" PRIx64 "\n", step,
                 options.seed, positionHash(kite));
    return 0;
}
