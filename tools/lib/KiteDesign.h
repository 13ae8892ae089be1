#pragma once
#include <cstdio>
#include <string>

#include "kite/Vec3.h"

// The default kite system as a handful of design parameters, and the writer of its kite
// file. gen_kite writes the default design; design studies write variants by changing
// parameters by name. Lengths are scene units, angles degrees, masses file masses (the
// reader multiplies them by 1.2). The wind blows along +x, y is up, sea level is 9.6.
struct CKiteDesign {
    // Where the system stands at the start: the rider on the sea, the kite downwind.
    Vec3 riderStart{0.0f, 13.4f, 0.0f};  // 3.3 + 0.5 above sea level, as the rider stands
    float lineLength = 38.912f;          // rider to the canopy's centre
    float elevation = 42.0f;             // lines above the sea
    // Canopy.
    float tilt = 5.584f;           // chord leans towards the rider by this much against the lines
    float centreChord = 2.2f;      // node 9 -> node 27
    float tipChordRatio = 0.55f;   // tip chord as a share of the centre chord
    float arcRadius = 5.347f;      // the canopy's arc seen from the rider
    float arcHalfAngle = 70.985f;  // angle of the tip stations on that arc
    float reflex = 0.146f;         // middle row towards the rider, share of the local chord
    // Node 27 moved towards node 9, as a share of the centre chord: a notch in the middle of
    // the trailing edge. The forward-speed boost grows with the cube of the node 9 - node 27
    // distance times the kite's speed along it; a rider dragged downwind drives it too, and
    // without the notch a light rider tips the parked kite into a self-feeding boost.
    float centreNotch = 0.387f;
    // Bridle and bar.
    float bridleDrop = 3.0f;     // front-line bridle points below the leading edge
    float bridleAft = -0.239f;   // bridle points moved along the chord towards the trailing edge
    float barDistance = 0.8f;    // bar ends from the rider
    float barHalfWidth = 0.55f;  // half the bar's width
    // File masses.
    float riderMass = 18.305f;  // light: riding across and jumping need pull over mass
    float barEndMass = 0.5f;
    float footMass = 1.0f;
    float boardEndMass = 1.5f;
    float normalPointMass = 0.2f;
    float leadingEdgeMass = 0.134f;
    float canopyMass = 0.06f;
    float bridleMass = 0.04f;
    float pulleyMass = 0.03f;
};

// Sets the parameter called name ("lineLength", "riderMass", ...; the rider's start is
// not settable); false for an unknown name.
bool setKiteDesignParameter(CKiteDesign& design, const std::string& name, float value);

// Parses "name=value"; false with a message for anything else.
bool applyKiteDesignSetting(CKiteDesign& design, const std::string& setting, std::string& error);

// Writes the kite file of design, with a comment on each group of records.
void writeKiteDesign(FILE* out, const CKiteDesign& design);
