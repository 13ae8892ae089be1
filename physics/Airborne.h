#pragma once
#include "kite/Kite.h"

// The airborne test of the step: the rider leaves the surface when high above it,
// falling fast or over land; back on the sea and upright, the jump statistics are
// printed (for jumps higher than 8 above y = 11) and the rider rides again.
void updateAirborne(const CKite& kite);
