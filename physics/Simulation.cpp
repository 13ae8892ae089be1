#include "physics/Simulation.h"

#include <cmath>
#include <initializer_list>

#include "app/Globals.h"
#include "kite/Kite.h"
#include "physics/Aerodynamics.h"
#include "physics/Airborne.h"
#include "physics/FlightState.h"
#include "physics/Integration.h"
#include "physics/RiderWater.h"
#include "physics/Springs.h"
#include "physics/Tricks.h"

namespace {
void copyPanelForces(CKite& kite) {
    kite.forEachNode([](CKiteNode& n, int) { n.panelForce = n.force; });
}
}  // namespace

bool canStepKite(const CKite* kite) {
    using namespace KiteSlots;
    if (!kite || !kite->control || !kite->trick) return false;
    for (int slot : {rider, barEnd1, barEnd2, foot1, foot2, leadingEdgeMiddle, trailingEdgeMiddle,
                     boardEnd1, boardEnd2, boardNormalPoint})
        if (!kite->node(slot)) return false;
    return true;
}

// The phases in their fixed order. Forces that the velocity pass adds to nodes it has
// already updated (the feet's load and the spin controller on the rider and the board
// ends) stay in the accumulators and act in the next step.
void stepKite(CKite& kite) {
    if (!airborne) emitBoardSpray(kite);
    updateAirborne(kite);
    kite.forEachPolygon([&](CKitePolygon& p, int) { panelAerodynamics(kite, p); });
    copyPanelForces(kite);  // drawn as the nodes' force lines and lighting normals
    kite.forEachPolygon([](CKitePolygon& p, int) { panelEdgeForce(p); });
    kite.forEachPulley([](CKitePulley& p, int) { pulleyForce(p); });
    kite.forEachLine([](CKiteLine& l, int) { lineForce(l); });
    kite.forEachStrongLine([](CKiteStrongLine& l, int) { strongLineForce(l); });
    controlForce(kite, *kite.control);
    applyGravity(kite);
    kite.forEachNode([&](CKiteNode& n, int i) { integrateVelocity(kite, n, i); });
    kite.forEachPulley([](CKitePulley& p, int) { integratePulley(p); });
    heading = foldedHeading(kite.nodes[KiteSlots::rider]->velocity);
    kite.forEachNode([&](CKiteNode& n, int i) { moveNode(kite, n, i); });
    kite.forEachPulley([](CKitePulley& p, int) { p.position += p.velocity * kTimeStep; });
    footDrag(kite);
    advanceTrick(*kite.trick);
}

void simulationStep() {
    if (canStepKite(localKite)) stepKite(*localKite);
}
