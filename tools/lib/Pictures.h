#pragma once
#include "BmpWriter.h"

// The pictures the simulator reads from objects/, painted by our own code. Picture
// coordinates are those of CPicture: x from the left, y from the bottom. The reader
// stores a picture transposed, so a texture's first coordinate (s) runs up the picture
// and its second (t) across it.

// Kite canopy: s runs chordwise from the trailing edge (bottom) to the leading edge
// (top), t spanwise from tip to tip (left to right). The top band is the colour of the
// leading-edge tube and the struts (both sample s = 0.999), the bottom rows the
// trailing-edge binding.
CPicture PaintKiteCanopy();
// Twin-tip board: s runs along the board (bottom to top), t across it; pure white
// around the outline is transparent.
CPicture PaintBoard();
// Sea surface seen from above; repeats seamlessly in both directions.
CPicture PaintSea();
// Sky with clouds for the sky box; repeats seamlessly (the box repeats it many times
// and turns it differently on each wall).
CPicture PaintSky();
// Ground cover of the island; repeats seamlessly.
CPicture PaintLand();
// Terrain heights in the red channel (height = (red - 28) x 0.1, red 124 is sea level);
// cell (x, y) lies at world x = (x - 128) x 20, z = (y - 128) x 20.
CPicture PaintHeightMap();
// Normals of small wind waves for the water: red, blue and green are the normal's x,
// y (up) and z mapped from -1..1 to 0..255; picture x runs along world x, picture y
// along world z. Repeats seamlessly.
CPicture PaintWaveNormals();

// Every picture file the simulator reads that these painters make.
struct CPictureAsset {
    const char* fileName;
    CPicture (*paint)();
};
extern const CPictureAsset kPictureAssets[];
extern const int kPictureAssetCount;
