/*
 * Pairs each picture file name with its painter. kPictureAssetCount is derived from the array
 * size, so it follows added entries.
 */
#include "Pictures.h"

const CPictureAsset kPictureAssets[] = {
    {"kitetexture.bmp", PaintKiteCanopy}, {"board.bmp", PaintBoard},
    {"seabitmap.bmp", PaintSea},          {"airbitmap.bmp", PaintSky},
    {"heightmap.bmp", PaintHeightMap},    {"landbitmap.bmp", PaintLand},
    {"bumpmap.bmp", PaintWaveNormals},
};
const int kPictureAssetCount = sizeof kPictureAssets / sizeof kPictureAssets[0];
