#pragma once
#include <string>

// A small kite system with every fixed slot role (37 nodes, 3 lines, 16 strong lines, a
// few panels), written as a .k file for tests that need a flyable local kite. The rider
// (node 0) stands at riderHeight; sea level is 9.6 and a rider on the water stands 13.4.
// Returns the path written (in the test's temporary directory).
std::string writeSmallKiteFile(const std::string& name, float riderHeight = 13.4f);

// Text of the same kite.
std::string smallKiteText(float riderHeight = 13.4f);
