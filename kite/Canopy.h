#pragma once
#include <cstdint>

class CKite;
struct CCanopyList;

// The shaded canopy, drawn only while advancedRenderTargets is set: the canopy mesh
// through the kite program of the given slot (0 main window, 1 designer views), bent
// onto the kite's current leading and trailing edges. list is the canopy list of the
// current GL context (mainCanopyList in the main window); it is compiled on first use.
// Leaves program 0 current and 2D texturing off.
void DrawCanopyMesh(const CKite& kite, int slot, uint32_t texture, CCanopyList& list);

// Sets "kitepointsLE[0..10]", "kitepointsTE[0..10]" and "campos" of the slot's kite
// program, which must be current.
void SetKiteUniforms(const CKite& kite, int slot);
