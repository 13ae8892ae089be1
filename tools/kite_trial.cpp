// kite_trial [name=value ...] [--kite FILE] [--console] TRIAL ...: flies a kite through
// the manoeuvres a rider expects of it and prints the figures a kite designer compares.
// The kite is the default design with gen_kite's name=value settings applied, or the
// kite file given with --kite. The program's own console lines (wind changes, jump
// statistics) are hidden unless --console is given. Trials (all of them when none given):
//   park      wind 48, pointer at the centre, 120 s: node 9's lowest point over the last
//             minute, its elevation, the rider's mean downwind speed, panel edges against
//             their rest lengths
//   powers    parked 60 s with the pointer at the centre column and five heights
//   steer     pointer held at x = 850 and x = 174 for 2 s: node 9's move across the wind
//             and the time to climb back above 20 units over the sea
//   ride      pointer held off centre (a grid to both sides), progressive edge held:
//             distance across the wind in 30 s
//   sends     48 varied sends at winds 48, 56 and 64, with space alone and with the
//             progressive edge and space: jumps above y = 19 and statistics lines
//   pops      progressive edge held for 1 s every 5 s at winds 48, 56 and 64
//   flips     the sends with the edge at wind 64, a flip started at take-off: how many
//             end while the rider is still in the air
//   passes    handle passes started every 2.5 s from 20 s, hooked in again when over
//   unhooked  node 9 and the canopy's chord once a second, unhooked at 20 s
//   shape     the parked canopy's shape in the frame of the lines
//   score     one line of figures, for design searches
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "FlightRunner.h"
#include "KiteDesign.h"
#include "Manoeuvres.h"
#include "app/Commands.h"
#include "kite/Kite.h"
#include "physics/FlightState.h"

namespace {

constexpr float kSea = 9.6f;
constexpr float kFlying = kSea + 20.0f;  // node 9 at least this high: the kite flies
constexpr float kJump = 19.0f;           // node 0 above this: a jump the statistics count
std::string kitePath;
FILE* report = stdout;

__attribute__((format(printf, 1, 2))) void say(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(report, format, args);
    va_end(args);
}

// What a flight leaves for the figures: node 0 and node 9 after every step.
struct Trace {
    std::vector<Vec3> rider, centre;
    bool finite = true;
    float shortestEdge = 0, longestEdge = 0;  // panel edges against their rest, at the end
    int jumps = 0;                            // landings after a flight above kJump
    float highest = 0;                        // node 0
    float chordTerm = 0;   // largest |node 9 velocity . (node 9 - node 27)|, the boost's input
    float upwardPull = 0;  // largest upward pull of the front and steering lines
};

size_t at(double t) { return size_t(std::max(0L, stepsForSeconds(t) - 1)); }

float lowestFrom(const std::vector<Vec3>& path, double t) {
    float low = 1e9f;
    for (size_t i = at(t); i < path.size(); ++i) low = std::fmin(low, path[i].y);
    return low;
}

float upwardPullOf(const CKite& kite) {
    float up = 0;
    auto pull = [&](const CKiteLine& l) {
        if (l.active != 1) return;
        Vec3 d = l.nodeA->position - l.nodeB->position;
        float len = length(d), e = len - l.restLength * l.lengthFactor;
        if (e > 0 && len > 0) up += std::fabs(l.stiffness * e * d.y / len);
    };
    pull(*kite.lines[0]);
    pull(*kite.lines[1]);
    pull(*kite.strongLines[14]);
    pull(*kite.strongLines[15]);
    return up;
}

// untouched: no pointer event before the script's first one, as in the program until the
// hand moves the mouse: the bar rests at steer 1 and power 1, not at the window's centre.
Trace fly(const CManoeuvres& inputs, double seconds, const std::function<void(CKite&, long)>& hook = {},
          bool untouched = false) {
    CKite kite(kitePath.c_str());
    if (!kite.hasFixedRoles()) {
        std::fprintf(stderr, "kite_trial: %s is not a usable kite\n", kitePath.c_str());
        std::exit(1);
    }
    resetFlightSession();
    startFlight(kite);
    if (untouched) {
        kite.control->steer = 1.0f;
        kite.control->power = 1.0f;
    }
    Trace tr;
    bool wasAirborne = false;
    float top = 0;
    runFlight(inputs.script(), stepsForSeconds(seconds), nullptr, 1, [&](long step) {
        const CKiteNode& r = *kite.nodes[0];
        kite.forEachNode([&](CKiteNode& n, int) { tr.finite = tr.finite && isFinite(n.position); });
        tr.rider.push_back(r.position);
        tr.centre.push_back(kite.nodes[9]->position);
        if (airborne) top = std::fmax(top, r.position.y);
        if (wasAirborne && !airborne) {
            tr.jumps += top > kJump;
            top = 0;
        }
        wasAirborne = airborne;
        tr.highest = std::fmax(tr.highest, r.position.y);
        tr.upwardPull = std::fmax(tr.upwardPull, upwardPullOf(kite));
        Vec3 chord = kite.nodes[9]->position - kite.nodes[27]->position;
        tr.chordTerm = std::fmax(tr.chordTerm, std::fabs(dot(kite.nodes[9]->velocity, chord)));
        if (hook) hook(kite, step);
    });
    tr.shortestEdge = 1e9f;
    kite.forEachPolygon([&](CKitePolygon& p, int) {
        for (int i = 0; i < 3; ++i) {
            float ratio = distance(p.nodes[i]->position, p.nodes[(i + 1) % 3]->position) / p.edgeRest[i];
            tr.shortestEdge = std::fmin(tr.shortestEdge, ratio);
            tr.longestEdge = std::fmax(tr.longestEdge, ratio);
        }
    });
    return tr;
}

struct Parked {
    float low, elevation, drift;
    bool edgesHold;
};

Parked park() {
    Trace tr = fly({}, 120.0);
    Vec3 r = tr.rider.back(), c = tr.centre.back();
    Parked p;
    p.low = lowestFrom(tr.centre, 60.0);
    p.elevation = std::atan2(c.y - r.y, std::hypot(c.x - r.x, c.z - r.z)) * 57.29578f;
    p.drift = (tr.rider.back().x - tr.rider[at(60)].x) / 60.0f;
    p.edgesHold = tr.finite && tr.shortestEdge >= 0.7f && tr.longestEdge <= 1.4f;
    say("park: node 9 lowest %.1f (%.1f above the sea), elevation %.1f, drift %.2f per s, edges %.3f-%.3f%s\n",
        p.low, p.low - kSea, p.elevation, p.drift, tr.shortestEdge, tr.longestEdge, tr.finite ? "" : ", NOT FINITE");
    return p;
}

float powers() {
    float lowest = 1e9f;
    for (int y : {0, 192, 384, 576, 768}) {
        CManoeuvres m;
        m.pointer(0.0, 512, y);
        float low = lowestFrom(fly(m, 60.0).centre, 30.0);
        lowest = std::fmin(lowest, low);
        say("powers: pointer at y = %d, node 9 lowest over the last 30 s %.1f\n", y, low);
    }
    return lowest;
}

bool steer() {
    bool steers = true;
    for (int x : {850, 174}) {
        CManoeuvres m;
        m.pointer(20, x);
        m.pointer(22, 512);
        Trace tr = fly(m, 32.0);
        float moved = tr.centre[at(22)].z - tr.centre[at(20)].z;
        double back = -1;
        for (size_t i = at(22.2); i < tr.centre.size() && back < 0; ++i)
            if (tr.centre[i].y >= kFlying) back = (i + 1) * kStepSeconds - 22.0;
        say("steer: pointer at %d moves node 9 by %.1f across the wind in 2 s; back up after %.1f s\n", x, moved,
            back);
        steers = steers && std::fabs(moved) >= 3.0f && (moved < 0) == (x > 512) && back >= 0 && back <= 10;
    }
    return steers;
}

// Best distance across the wind in 30 s to each side, the kite still flying.
std::pair<float, float> ride() {
    float best[2] = {0, 0};
    for (int side = 0; side < 2; ++side)
        for (int dx : {88, 138, 188, 238})
            for (int y : {384, 768}) {
                int x = side ? 512 + dx : 512 - dx;
                CManoeuvres m;
                m.pointer(10, x, y);
                m.hold(10.5, 'x');
                Trace tr = fly(m, 40.5);
                float across = std::fabs(tr.rider[at(40.5)].z - tr.rider[at(10.5)].z);
                float low = lowestFrom(tr.centre, 10.5);
                say("ride: pointer at (%d, %d): %.1f across, node 9 lowest %.1f\n", x, y, across, low);
                if (tr.finite && low > kSea + 5) best[side] = std::fmax(best[side], across);
            }
    say("ride: best %.1f to the left, %.1f to the right\n", best[0], best[1]);
    return {best[0], best[1]};
}

void sends() {
    for (bool withEdge : {false, true})
        for (float wind : {48.0f, 56.0f, 64.0f}) {
            int jumps = 0;
            float highest = 0, term = 0, pull = 0;
            for (const CSend& send : variedSends()) {
                CManoeuvres m;
                m.raiseWind(wind);
                Trace tr = fly(m, addSend(m, 15.0, send, withEdge) + 4.5);
                jumps += tr.jumps > 0;
                highest = std::fmax(highest, tr.highest);
                term = std::fmax(term, tr.chordTerm);
                pull = std::fmax(pull, tr.upwardPull);
            }
            say("sends (%s) at wind %.0f: %d of %zu jump above y = %.0f; highest %.1f; boost input up to %.0f; "
                "upward pull up to %.0f\n",
                withEdge ? "edge and space" : "space", wind, jumps, variedSends().size(), kJump, highest, term, pull);
        }
}

// Progressive-edge pops every 5 s from 15 s; returns the jumps above kJump.
int pops(float wind, bool print) {
    CManoeuvres m;
    m.raiseWind(wind);
    for (double t = 15; t < 75; t += 5) {
        m.hold(t, 'x');
        m.release(t + 1, 'x');
    }
    Trace tr = fly(m, 75.0);
    if (print) say("pops at wind %.0f: %d of 12 jump above y = %.0f; highest %.1f\n", wind, tr.jumps, kJump, tr.highest);
    return tr.jumps;
}

void flips() {
    int started = 0, inAir = 0;
    for (const CSend& send : variedSends()) {
        CManoeuvres m;
        m.raiseWind(64);
        double end = addSend(m, 15.0, send, true) + 4.5;
        bool pressed = false, flipping = false;
        fly(m, end, [&](CKite& k, long) {
            const CKiteNode& r = *k.nodes[0];
            if (airborne && !pressed && r.position.y > 14.6f && r.velocity.y > 0) {
                onKey('1');
                onKeyUp('1');
                pressed = flipping = true;
                ++started;
            }
            if (flipping && k.trick->trickRate1 == 0.0f) {
                flipping = false;
                inAir += airborne && r.position.y > 15.0f;
            }
        });
    }
    say("flips: %d started at take-off after a send at wind 64, %d ended in the air\n", started, inAir);
}

int passes(const std::vector<double>& starts, bool print) {
    int ok = 0;
    for (double start : starts) {
        CManoeuvres m;
        m.press(start, '3');
        CHandlePassWatch watch;
        Trace tr = fly(m, start + 10, [&](CKite& k, long) { watch.afterStep(k); });
        const std::vector<int>& modes = watch.modes;
        bool flies = modes == std::vector<int>{0, 1, 2, 0} && tr.centre.back().y >= kFlying;
        ok += flies;
        if (print) {
            say("passes: at %.1f s modes", start);
            for (int mode : modes) say(" %d", mode);
            say(", node 9 10 s later at %.1f%s\n", tr.centre.back().y, flies ? "" : " (not flying)");
        }
    }
    if (print) say("passes: the kite flies again after %d of %zu\n", ok, starts.size());
    return ok;
}

void unhookedFlight() {
    CManoeuvres m;
    m.press(20, 'u');
    fly(m, 40.0, [](CKite& k, long step) {
        double t = (step + 1) * kStepSeconds;
        if (t < 19.0 || (step + 1) % 625) return;
        Vec3 r = k.nodes[0]->position, c = k.nodes[9]->position, chord = c - k.nodes[27]->position;
        Vec3 line = c - r;
        float angle = std::acos(dot(line, chord) / (length(line) * length(chord))) * 57.29578f;
        say("unhooked: t %4.1f node 9 (%6.1f %5.1f %6.1f), chord at %5.1f degrees to the line\n", t, c.x, c.y, c.z,
            angle);
    });
}

// The parked canopy after 60 s in the frame of the lines: `out` from the rider to node 9,
// `up` square to it in the vertical plane, `span` across; offsets from node 9.
void shape() {
    fly({}, 60.0, [](CKite& k, long step) {
        if (step + 1 != stepsForSeconds(60.0)) return;
        Vec3 r = k.nodes[0]->position, c = k.nodes[9]->position;
        Vec3 out = normalized(c - r), span = normalized(cross(out, Vec3{0, 1, 0})), up = cross(span, out);
        auto row = [&](const char* name, int first, int count) {
            say("shape: %-12s", name);
            for (int i = first; i < first + count; ++i) {
                Vec3 p = k.nodes[i]->position - c;
                say(" (%.2f %.2f %.2f)", dot(p, out), dot(p, up), dot(p, span));
            }
            say("\n");
        };
        row("leading edge", 5, 9);
        row("middle row", 14, 9);
        row("trailing", 23, 9);
        row("bridle", 32, 2);
    });
}

// The program's start: nobody touches the mouse for 30 s. Node 9's lowest point from 3 s.
float launch(bool print) {
    float low = lowestFrom(fly({}, 30.0, {}, true).centre, 3.0);
    if (print) say("launch: with the mouse untouched node 9 stays above %.1f from 3 s to 30 s\n", low);
    return low;
}

// A hand is never still: 20 parked flights of 60 s, each with its own stream of pointer
// events near the centre at irregular moments. How many keep node 9 above 15 units over
// the sea for the last 40 s, and the lowest point of the worst one.
int jitter(int runs, bool print) {
    int kept = 0;
    float worst = 1e9f;
    std::srand(1);
    for (int run = 0; run < runs; ++run) {
        CManoeuvres m;
        // The pointer enters the window somewhere, then the hand brings it to the centre.
        double enter = 0.3 * run;
        m.pointer(enter, std::rand() % 1024, std::rand() % 768);
        for (double t = enter + 0.2; t < 60.0; t += 0.02 + 0.001 * (std::rand() % 180))
            m.pointer(t, 512 + std::rand() % 7 - 3, 384 + std::rand() % 7 - 3);
        float low = lowestFrom(fly(m, 60.0, {}, true).centre, 3.0);
        kept += low >= kSea + 15.0f;
        worst = std::fmin(worst, low);
    }
    if (print) say("jitter: %d of %d flights from the start with an unsteady hand stay up; the worst dips to %.1f\n", kept, runs, worst);
    return kept;
}

// The window test's steering with an unsteady hand: 20 flights, the pointer near the centre
// until 60 s, then held at 850 for 2 s and at 174 for 3 s. Node 9's move across the wind
// against the rider in each phase (the camera follows the rider).
void jitterSteer() {
    std::srand(2);
    int both = 0;
    for (int run = 0; run < 20; ++run) {
        CManoeuvres m;
        m.pointer(0.0, 512, 778);
        auto hand = [&](double from, double to, int x) {
            for (double t = from; t < to; t += 0.02 + 0.001 * (std::rand() % 60))
                m.pointer(t, x + std::rand() % 3 - 1, 384);
        };
        hand(0.2 * run, 60.0, 512);
        hand(60.0, 62.0, 850);
        hand(62.0, 65.0, 174);
        Trace tr = fly(m, 65.0);
        auto offset = [&](double t) { return tr.centre[at(t)].z - tr.rider[at(t)].z; };
        float right = offset(62.0) - offset(60.0), left = offset(65.0) - offset(62.0);
        both += right < -3.0f && left > 3.0f;
        say("jittersteer: run %2d: node 9 against the rider %+.1f then %+.1f; lowest %.1f\n", run, right, left,
            lowestFrom(tr.centre, 30.0));
    }
    say("jittersteer: %d of 20 go right then left by more than 3\n", both);
}

std::vector<double> passStarts() {
    std::vector<double> starts;
    for (double t = 20; t < 80; t += 2.5) starts.push_back(t);
    return starts;
}

void score() {
    FILE* shown = report;
    report = std::fopen("/dev/null", "w");
    Parked p = park();
    bool steers = steer();
    auto [left, right] = ride();
    float lowest = powers();
    int popped[3] = {pops(56, false), pops(60, false), pops(64, false)};
    int passed = passes({20.0, 25.0, 30.0, 35.0}, false);
    float launched = launch(false);
    int steady = jitter(10, false);
    std::fclose(report);
    report = shown;
    say("score low %.1f drift %.2f edges %d steers %d ride %.1f %.1f pops %d %d %d pass %d powers %.1f launch %.1f jitter %d\n",
        p.low, p.drift, p.edgesHold, steers, left, right, popped[0], popped[1], popped[2], passed, lowest, launched,
        steady);
}

bool runTrial(const std::string& name) {
    if (name == "park") park();
    else if (name == "powers") powers();
    else if (name == "steer") steer();
    else if (name == "ride") ride();
    else if (name == "sends") sends();
    else if (name == "pops") {
        for (float wind : {48.0f, 56.0f, 64.0f}) pops(wind, true);
    } else if (name == "flips") flips();
    else if (name == "passes") passes(passStarts(), true);
    else if (name == "unhooked") unhookedFlight();
    else if (name == "shape") shape();
    else if (name == "jitter") jitter(40, true);
    else if (name == "jittersteer") jitterSteer();
    else if (name == "launch") launch(true);
    else if (name == "score") score();
    else return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CKiteDesign design;
    std::vector<std::string> trials;
    bool console = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--kite" && i + 1 < argc) {
            kitePath = argv[++i];
        } else if (a == "--console") {
            console = true;
        } else if (a.rfind("--", 0) == 0 || a.find('=') == std::string::npos) {
            trials.push_back(a.rfind("--", 0) == 0 ? a.substr(2) : a);
        } else {
            std::string error;
            if (!applyKiteDesignSetting(design, a, error)) {
                std::fprintf(stderr, "kite_trial: %s\n", error.c_str());
                return 2;
            }
        }
    }
    // The figures keep standard output; the program's console lines go to /dev/null.
    report = fdopen(dup(1), "w");
    if (!report) return 1;
    if (!console && !std::freopen("/dev/null", "w", stdout)) return 1;
    char temp[] = "/tmp/kite_trial_XXXXXX";
    bool written = kitePath.empty();
    if (written) {
        int fd = mkstemp(temp);
        FILE* f = fd >= 0 ? fdopen(fd, "w") : nullptr;
        if (!f) {
            std::fprintf(stderr, "kite_trial: cannot write a temporary kite file\n");
            return 1;
        }
        writeKiteDesign(f, design);
        std::fclose(f);
        kitePath = temp;
    }
    if (trials.empty()) trials = {"park", "powers", "steer", "ride", "sends", "pops", "flips", "passes"};
    int status = 0;
    for (const std::string& t : trials) {
        if (!runTrial(t)) {
            std::fprintf(stderr, "kite_trial: unknown trial '%s'\n", t.c_str());
            status = 2;
        }
        std::fflush(report);
    }
    if (written) unlink(temp);
    return status;
}
