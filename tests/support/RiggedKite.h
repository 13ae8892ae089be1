#pragma once
#include <memory>

#include "kite/Kite.h"

// A kite built in memory with every slot of a fixed role: 37 nodes (all at the origin
// until a test places them), 3 lines, 16 strong lines and the rider records.
std::unique_ptr<CKite> makeRiggedKite();

// Moves a node of the kite (position only).
void placeNode(CKite& kite, int slot, const Vec3& position);
