#pragma once
#include <cstdio>
#include <functional>

#include "FlightScript.h"

class CKite;

// Duration of one simulation step in simulated seconds.
constexpr double kStepSeconds = 0.0016;

// Puts every piece of shared state back to its start-up value: settings, flight state,
// held keys, command hooks, cameras; no local kite.
void resetFlightSession();

// Makes kite the local kite as start-up does (the hooked-in control-line set-up), and
// rests the pointer at the window centre (512, 384).
void startFlight(CKite& kite);

// Number of whole steps in a simulated duration.
long stepsForSeconds(double seconds);

// Index of the first step that starts at or after time t (step k starts at k x 0.0016 s).
long firstStepAtOrAfter(double time);

// Flies the local kite for `steps` steps. Before each step the script's events due by
// then run through the program's own input functions; each step is the timer's step with
// its held-key repeat. When csv is given, writes the header, a row for the start (after
// the events at time 0) and a row after every `every`-th step. afterStep, when given, is
// called after each step with the step's index (from 0).
void runFlight(const CFlightScript& script, long steps, FILE* csv, int every,
               const std::function<void(long step)>& afterStep = {});

// The trace: header line, and one row of the local kite's state at time t.
void writeTraceHeader(FILE* csv);
void writeTraceRow(FILE* csv, double time);
