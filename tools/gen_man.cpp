// Writes the rider model objects/man.3ds and its picture objects/man.bmp.
#include <cstdio>
#include <string>

#include "ManModelFile.h"
#include "ManModelMesh.h"
#include "ManModelPicture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::printf("usage: gen_man <objects-dir>\n");
        return 2;
    }
    const std::string dir = argv[1];
    // The mesh is built, encoded as a 3DS file and saved; a failed save stops before the picture
    // is written.
    if (!encodeManModel(buildManMesh()).save(dir + "/man.3ds")) {
        std::printf("could not write %s/man.3ds\n", dir.c_str());
        return 1;
    }
    // A failed bitmap write returns 1 without printing a message of its own.
    if (!WriteBitmap(dir + "/man.bmp", PaintManPicture())) return 1;
    return 0;
}
