#pragma once

// Advances localKite by one fixed step of 0.0016 simulated seconds.
void simulationStep();
