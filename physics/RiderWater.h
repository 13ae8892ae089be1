#pragma once
#include "kite/Kite.h"

// The rider, the board and the sea: surface contact of every node, the rider's
// standing height and water drag, the placed nodes (feet, board ends, board-normal
// point) and the spray they throw.

constexpr float kLandForRiding = 9.7f;  // above this the rider stands on land

// Height of node 0 above the surface while standing on the board.
float standingHeight(float lean);

// Surface rules of one node after its position update.
void surfaceContact(CKiteNode& node, int index);
// Placement of nodes 3, 4, 34, 35 and 36 from node 0, heading, lean and the trick
// rotation (after the surface rules).
void placeRiderNode(const CKite& kite, CKiteNode& node, int index);
// While a foot point is within 2 of the surface the board resists being dragged along
// the wind.
void footDrag(const CKite& kite);
// One spray record from the board while riding on the water.
void emitBoardSpray(const CKite& kite);
// Spray jets of a rider ploughing through the sea, one pair per 7 units of speed.
void emitRiderSpray(const CKiteNode& rider);
