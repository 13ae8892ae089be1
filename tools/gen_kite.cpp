// gen_kite <objects-dir> [name=value ...]: writes the default kite system
// <objects-dir>/kite.k. Everything is derived from the design parameters, so the output
// is the same on every run; name=value settings change a parameter for design studies.
//
// Parameters (tools/lib/KiteDesign.h; scene units, degrees, file masses; the wind blows
// along +x, y is up, sea level is 9.6):
//   lineLength      distance from the rider to the canopy's centre
//   elevation       angle of the lines above the sea
//   tilt            canopy tilt against the lines: the leading edge leans towards the
//                   rider, which turns the canopy's push upwards
//   centreChord     chord of the centre station (node 9 -> node 27); the strongest knob:
//                   the longer it is, the sooner a fast kite gains its forward-speed boost
//   tipChordRatio   tip chord as a share of the centre chord
//   arcRadius       radius of the canopy's arc seen from the rider
//   arcHalfAngle    angle of the tip stations on that arc
//   reflex          middle row (nodes 14 to 22) moved towards the rider, share of the
//                   local chord; holds the canopy's pitch
//   centreNotch     node 27 (the trailing edge's middle) moved towards node 9, share of
//                   the centre chord: tames the boost a rider dragged downwind feeds,
//                   so that a light rider can be parked
//   bridleDrop      distance of the front-line bridle points below the leading edge
//   bridleAft       the bridle points moved along the chord towards the trailing edge
//   barDistance     distance of the bar ends from the rider (the pointer at the window's
//                   centre holds them about a fifth further out)
//   barHalfWidth    half the bar's width
//   riderMass ...   file masses of the rider, bar ends, feet, board, canopy and bridle;
//                   the lighter the rider, the faster across the wind and the higher
//                   the jumps, and the faster a parked kite drags the rider downwind
//
// tools/kite_trial.cpp flies a design through every manoeuvre and prints the figures.
//
// Slot roles: node 0 rider, 1-2 bar ends, 3-4 foot points, 5-13 leading edge (9 in the
// middle), 14-22 middle row, 23-31 trailing edge (27 in the middle), 32-33 the front-line
// bridle points, 34-35 board ends, 36 the board-normal point.
#include <cstdio>
#include <string>

#include "KiteDesign.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gen_kite <objects-dir> [name=value ...]\n");
        return 2;
    }
    CKiteDesign design;
    for (int i = 2; i < argc; ++i) {
        std::string error;
        if (!applyKiteDesignSetting(design, argv[i], error)) {
            std::fprintf(stderr, "gen_kite: %s\n", error.c_str());
            return 2;
        }
    }
    std::string path = std::string(argv[1]) + "/kite.k";
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::fprintf(stderr, "gen_kite: cannot write %s\n", path.c_str());
        return 1;
    }
    writeKiteDesign(f, design);
    bool ok = std::fclose(f) == 0;
    if (!ok) std::fprintf(stderr, "gen_kite: error writing %s\n", path.c_str());
    return ok ? 0 : 1;
}
