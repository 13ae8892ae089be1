// One simulation step of the default kite in steady flight. Reads objects/kite.k from
// the working directory (or next to this program), or the kite named by BREEZORA_KITE.
// Besides the time per step it reports `realtime_factor`: simulated seconds per
// wall-clock second on one core (per CPU second in the run without /real_time) (the program needs at least 110 steps per 15 ms tick
// at top speed, about 12 x real time; the target is 500 x).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/Globals.h"
#include "kite/Kite.h"
#include "physics/FlightState.h"
#include "physics/Simulation.h"
#include "physics/Spray.h"

namespace {
constexpr double kStepSeconds = 0.0016;
constexpr int kWarmUpSteps = 6250;  // 10 simulated seconds to settle into steady flight

std::string kitePath() {
    if (const char* path = std::getenv("BREEZORA_KITE")) return path;
    if (access("objects/kite.k", R_OK) == 0) return "objects/kite.k";
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "objects/kite.k";
    self[n] = '\0';
    std::string dir(self);
    return dir.substr(0, dir.rfind('/')) + "/objects/kite.k";
}

// The kite as start-up leaves it, with the pointer at the centre of the window.
std::unique_ptr<CKite> readyKite() {
    resetAppGlobals();
    resetFlightState();
    resetSpray();
    auto kite = std::make_unique<CKite>(kitePath().c_str());
    if (!kite->hasFixedRoles()) return nullptr;
    kite->setupControlLines(1.43f, true);
    kite->control->steer = 1.0f;
    kite->control->power = 2.0f - (384.0f * 0.00048828125f + 0.62f);
    localKite = kite.get();
    for (int i = 0; i < kWarmUpSteps; ++i) simulationStep();
    return kite;
}

void BM_SimulationStep(benchmark::State& state) {
    auto kite = readyKite();
    if (!kite) {
        state.SkipWithError("no flyable kite (build the assets or set BREEZORA_KITE)");
        return;
    }
    for (auto _ : state) {
        simulationStep();
        benchmark::ClobberMemory();
    }
    state.counters["realtime_factor"] =
        benchmark::Counter(double(state.iterations()) * kStepSeconds, benchmark::Counter::kIsRate);
    localKite = nullptr;
}
// Wall clock (what a user sees) and, for a shared machine, the process's CPU time.
BENCHMARK(BM_SimulationStep)->UseRealTime();
BENCHMARK(BM_SimulationStep);

// The same with spray on (the full build): the board and the rider fill the pool,
// which a frame empties every few steps.
void BM_SimulationStepWithSpray(benchmark::State& state) {
    auto kite = readyKite();
    if (!kite) {
        state.SkipWithError("no flyable kite (build the assets or set BREEZORA_KITE)");
        return;
    }
    advancedRenderTargets = true;
    int step = 0;
    for (auto _ : state) {
        if (++step % 8 == 0) sprayPool.recordCount = 0;
        simulationStep();
    }
    state.counters["realtime_factor"] =
        benchmark::Counter(double(state.iterations()) * kStepSeconds, benchmark::Counter::kIsRate);
    localKite = nullptr;
    advancedRenderTargets = false;
}
BENCHMARK(BM_SimulationStepWithSpray)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
