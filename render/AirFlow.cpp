#include "render/AirFlow.h"

CAirFlow* airFlow = nullptr;

// The field's GL objects belong to a context that a test never has; forgetting the
// pointer is all a reset can do.
void resetAirFlow() { airFlow = nullptr; }
