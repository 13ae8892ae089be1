// Any bytes as a 3DS file: the chunk walker reads it into the model container, and
// every body part is then built from what was read. The walker must end, reporting the
// end of the file once; every part must be whole triangles of the model's own vertices,
// with texture coordinates from the same slots, inside the bounding box it reports.
#include <cmath>
#include <cstdint>
#include <ostream>
#include <streambuf>

#include "FuzzInput.h"
#include "model3ds/C3DModel.h"
#include "model3ds/CTriangleSink.h"

namespace {
using fuzz::require;

// The loader's console lines cost more than the walk itself; they go nowhere here.
class CDiscard : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};
CDiscard discard;
std::ostream quiet(&discard);

// Counts what a part emits and checks its order: colour, begin, then per triangle one
// normal and three texture-coordinate and vertex pairs, then end.
class CCheckingSink : public CTriangleSink {
public:
    int vertices = 0, texCoords = 0, normals = 0, begins = 0, ends = 0;
    float box[6] = {9999, -9999, 9999, -9999, 9999, -9999};

    void color(float r, float g, float b) override { require(r == 1 && g == 1 && b == 1 && begins == 0); }
    void beginTriangles() override { ++begins; }
    void normal(const Vec3&) override {
        require(begins == 1 && ends == 0 && vertices % 3 == 0);
        ++normals;
    }
    void texCoord(float, float) override {
        require(texCoords == vertices);
        ++texCoords;
    }
    void vertex(const Vec3& p) override {
        require(texCoords == vertices + 1);
        ++vertices;
        const float v[3] = {p.x, p.y, p.z};
        for (int axis = 0; axis < 3; ++axis) {
            box[2 * axis] = std::fmin(box[2 * axis], v[axis]);
            box[2 * axis + 1] = std::fmax(box[2 * axis + 1], v[axis]);
        }
    }
    void endTriangles() override { ++ends; }
};

class CCountingModel : public C3DModel {
public:
    int endsOfFile = 0;
    bool OnEndOfFile() override {
        ++endsOfFile;
        return C3DModel::OnEndOfFile();
    }
};
}  // namespace

void fuzz::setUpTarget() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = fuzz::writeScratchFile(".3ds", data, size);
    // Every input is a first load, so its first mesh is the drawn one.
    C3dsFileLoader::resetMeshCounter();
    CCountingModel model;
    model.console = &quiet;
    model.Load(path.c_str());
    require(model.endsOfFile == 1);
    require(model.objectOpen == 0);
    require(model.currentObject + 1 == static_cast<int>(model.objects.size()));

    for (int part = 0; part < kModelParts; ++part) {
        CCheckingSink sink;
        float box[6];
        model.BuildPart(part, box, sink);
        require(sink.begins == 1 && sink.ends == 1);
        require(sink.vertices % 3 == 0 && sink.normals * 3 == sink.vertices);
        if (sink.vertices == 0) {
            for (int axis = 0; axis < 3; ++axis) require(box[2 * axis] == 9999 && box[2 * axis + 1] == -9999);
            continue;
        }
        // NaN coordinates never widen the box, in either reckoning.
        for (int i = 0; i < 6; ++i)
            require(box[i] == sink.box[i] || (std::isnan(box[i]) && std::isnan(sink.box[i])));
    }
    return 0;
}
