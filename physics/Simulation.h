#pragma once

class CKite;

// Advances localKite by one fixed step of 0.0016 simulated seconds. Does nothing when
// there is no local kite or it cannot fly (see canStepKite).
void simulationStep();

// One step of the given kite (the one the flight-state globals describe).
void stepKite(CKite& kite);

// True when the kite has the rider records and every node slot the step addresses by
// role (rider, bar ends, feet, reference axis, board ends, board-normal point).
bool canStepKite(const CKite* kite);
