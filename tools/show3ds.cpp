// Reads a 3DS file the way the rider figure does and prints what it holds: the vertex
// and face counts of the model and the faces of each body part. With --dump it prints
// the reader's own chunk-by-chunk report instead.
#include <cstdio>
#include <cstring>
#include <ostream>

#include "model3ds/C3DModel.h"
#include "model3ds/CTriangleSink.h"

namespace {
class CFaceCounter : public CNullTriangleSink {
public:
    int vertices = 0;
    void vertex(const Vec3&) override { ++vertices; }
};
}  // namespace

int main(int argc, char** argv) {
    const bool dump = argc == 3 && std::strcmp(argv[1], "--dump") == 0;
    if (argc != 2 && !dump) {
        std::printf("usage: show3ds [--dump] <file.3ds>\n");
        return 2;
    }
    const char* path = argv[argc - 1];
    if (dump) {
        C3dsFileLoader loader;
        loader.Load(path);
        return loader.file.is_open() ? 0 : 1;
    }
    C3DModel model;
    std::ostream quiet(nullptr);  // the chunk lines are not part of the summary
    model.console = &quiet;
    model.Load(path);
    if (!model.file.is_open()) {
        std::printf("could not open %s\n", path);
        return 1;
    }
    size_t vertices = 0, faces = 0;
    for (const C3DObject* object : model.objects) {
        vertices += object->vertices.size();
        faces += object->faces.size();
    }
    std::printf("Vertices: %zu\nFaces: %zu\n", vertices, faces);
    for (int part = 0; part < kModelParts; ++part) {
        CFaceCounter counter;
        float box[6];
        model.BuildPart(part, box, counter);
        std::printf("Part %d: %d faces, z %g to %g\n", part, counter.vertices / 3, box[4], box[5]);
    }
    return 0;
}
