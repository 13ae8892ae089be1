#include "render/World.h"

#include "app/Globals.h"

CWorld::CWorld() {}

float CWorld::GroundHeight(float, float) const { return 9.6f; }

float GroundHeight(float x, float z) { return world ? world->GroundHeight(x, z) : 9.6f; }
