// gen_world <objects-dir>: writes the world's pictures into <objects-dir>:
//   heightmap.bmp   the island a few hundred units downwind of the start, in open sea
//   landbitmap.bmp  the terrain's texture (sand and grass), repeating
//   airbitmap.bmp   the sky (blue with clouds), repeating
//   bumpmap.bmp     the sea's normal map of small waves, repeating
// Everything comes from deterministic noise, so every run writes the same bytes.
#include <cstdio>
#include <string>

#include "WorldPictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_world <objects-dir>\n");
        return 2;
    }
    const std::string dir = argv[1];
    struct {
        const char* name;
        CRgb (*pixel)(int, int);
    } pictures[] = {{"heightmap.bmp", heightMapPixel},
                    {"landbitmap.bmp", landPixel},
                    {"airbitmap.bmp", skyPixel},
                    {"bumpmap.bmp", bumpPixel}};
    for (const auto& p : pictures) {
        std::string path = dir + "/" + p.name;
        if (!writeBmp24(path, kWorldPictureSize, kWorldPictureSize, p.pixel)) {
            std::fprintf(stderr, "gen_world: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
