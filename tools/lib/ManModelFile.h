#pragma once
#include "ManModelChunks.h"
#include "ManModelMesh.h"

// The rider model as a complete 3DS file: main chunk, editor chunk with one textured
// material and one named object holding one triangle mesh (vertex list, mapping list,
// face list with its material and smoothing sub-chunks, local matrix).
C3dsChunkWriter encodeManModel(const CManMesh& mesh);
