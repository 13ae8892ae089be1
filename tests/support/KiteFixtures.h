#pragma once
#include <memory>
#include <string>

class CKite;

// Reads a kite from the given .k text (written to a temporary file first).
std::unique_ptr<CKite> readKiteText(const std::string& text);

// ".node" lines for nodes first..last-1 laid out along x: node i sits at (i, 0, 0),
// so the distance between nodes i and j is |i - j|.
std::string nodesAlongX(int first, int last);

// A kite with every fixed role: 37 nodes along x (see nodesAlongX), lines 0-1, 0-2 and
// 10-11, sixteen strong lines from node 0 whose designed lengths are listed in
// kFlyableStrongLength (tag 100 + slot), two panels and one pulley.
std::string flyableKiteText();
extern const float kFlyableStrongLength[16];
