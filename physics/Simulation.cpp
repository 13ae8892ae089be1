#include "physics/Simulation.h"

void simulationStep() {}
