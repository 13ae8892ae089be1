/*
 * Flies the shared local kite without a window. The caller resets the global state, makes a kite
 * local, and then steps the simulation while scripted input goes through the program's own input
 * handlers. runFlight applies each event once its step is reached, advances one timer step, and
 * can append CSV trace rows read from the local kite's nodes and control.
 */
#include "FlightRunner.h"

#include <cmath>

#include "app/Application.h"
#include "app/Camera.h"
#include "app/CommandHooks.h"
#include "app/Commands.h"
#include "app/Globals.h"
#include "kite/Kite.h"
#include "physics/FlightState.h"
#include "physics/Spray.h"

void resetFlightSession() {
    resetAppGlobals();
    resetFlightState();
    resetCommandState();
    resetCommandHooks();
    resetCameraState();
    resetSpray();
}

void startFlight(CKite& kite) {
    localKite = &kite;
    kite.setupControlLines(kHookedTrim, true);
    onMouseMove(512, 384);
}

// Rounds to the nearest step: 1 s / 0.0016 = 625 steps.
long stepsForSeconds(double seconds) { return std::lround(seconds / kStepSeconds); }

long firstStepAtOrAfter(double time) {
    // The small allowance keeps times written as whole steps (0.0016, 0.8) on their step.
    double steps = std::ceil(time / kStepSeconds - 1e-6);
    // Negative times clamp to step 0. A time of 0.0001 gives ceil(0.0625 - 1e-6) = step 1.
    return steps < 0.0 ? 0 : static_cast<long>(steps);
}

static void applyEvent(const CFlightEvent& e) {
    switch (e.kind) {
    case FlightEventKind::Mouse: onMouseMove(e.x, e.y); break;
    case FlightEventKind::Key:
        // A key event presses and releases within the same step.
        onKey(e.key);
        onKeyUp(e.key);
        break;
    case FlightEventKind::Hold: onKey(e.key); break;
    case FlightEventKind::Release: onKeyUp(e.key); break;
    case FlightEventKind::Wind: windSpeed = e.wind; break;
    }
}

void runFlight(const CFlightScript& script, long steps, FILE* csv, int every,
               const std::function<void(long step)>& afterStep) {
    // Index of the next unapplied event. Because events are in time order, each is applied at most
    // once, and the scan stops at the first event not yet due.
    size_t next = 0;
    auto applyDue = [&](long step) {
        while (next < script.events.size() && firstStepAtOrAfter(script.events[next].time) <= step)
            applyEvent(script.events[next++]);
    };
    // Time-0 events are applied before the first trace row, so that row shows their effect; the
    // loop's applyDue(0) then finds nothing new.
    applyDue(0);
    if (csv) {
        writeTraceHeader(csv);
        writeTraceRow(csv, 0.0);
    }
    for (long step = 0; step < steps; ++step) {
        applyDue(step);
        stepAndRepeatHeldKeys();
        if (afterStep) afterStep(step);
        // Rows are stamped with the time at the end of the step; every must be positive when csv
        // is given.
        if (csv && (step + 1) % every == 0) writeTraceRow(csv, (step + 1) * kStepSeconds);
    }
}

void writeTraceHeader(FILE* csv) {
    std::fputs("t,x0,y0,z0,vx0,vy0,vz0,x9,y9,z9,airborne,mode,unhooked,steer,power,lean,heading\n",
               csv);
}

void writeTraceRow(FILE* csv, double time) {
    const CKiteNode* rider = localKite ? localKite->node(KiteSlots::rider) : nullptr;
    const CKiteNode* centre = localKite ? localKite->node(KiteSlots::leadingEdgeMiddle) : nullptr;
    const CKiteControl* control = localKite ? localKite->control : nullptr;
    // When there is no local kite, or it lacks these nodes or a control, the row is skipped
    // silently.
    if (!rider || !centre || !control) return;
    // %.9g keeps every float exact, so equal runs give byte-equal traces.
    std::fprintf(csv, "%.4f,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%d,%d,%d,%.9g,%.9g,%.9g,%.9g\n",
                 time, rider->position.x, rider->position.y, rider->position.z,
                 rider->velocity.x, rider->velocity.y, rider->velocity.z, centre->position.x,
                 centre->position.y, centre->position.z, airborne ? 1 : 0, control->mode,
                 unhooked, control->steer, control->power, lean, heading);
}
