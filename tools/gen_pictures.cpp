// Writes every picture the simulator reads into the objects directory given as the
// only argument. The pictures are painted from fixed seeds, so every run writes the
// same bytes.
#include <cstdio>
#include <string>

#include "BmpWriter.h"
#include "Pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <objects-dir>\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    bool allWritten = true;
    for (int i = 0; i < kPictureAssetCount; ++i) {
        const CPictureAsset& asset = kPictureAssets[i];
        allWritten = WriteBitmap(folder + "/" + asset.fileName, asset.paint()) && allWritten;
    }
    return allWritten ? 0 : 1;
}
