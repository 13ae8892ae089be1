#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "kite/Vec3.h"
#include "model3ds/C3dsFileLoader.h"

class CTriangleSink;

// Longest material name kept (plus its terminator).
constexpr int k3dsMaterialNameSize = 100;
// Parts of the rider model, by the classes of BuildPart.
constexpr int kModelParts = 10;

struct C3DFace {
    uint32_t a = 0, b = 0, c = 0;
    int32_t material = -1;
    int32_t meshNumber = 0;  // running mesh-chunk count when the face was read
};

struct C3DMaterial {
    char name[k3dsMaterialNameSize] = {};
    float color[3] = {1.0f, 1.0f, 1.0f};
};

struct C3DCamera {
    float position[3] = {};
    float target[3] = {};
    float bank = 0.0f;
    float lens = 0.0f;
};

struct C3DObject {
    std::vector<Vec3> vertices;   // model axes: z is up
    std::vector<Vec3> texCoords;  // (u, v, 0), same index as the vertex
    std::vector<C3DFace> faces;
    float rotation[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // file matrix, transposed
    Vec3 translation;
};

// The in-memory form of a 3DS file. All meshes of a file accumulate in the object opened
// at its editor chunk, each mesh's face indices counting from 0, so only the faces of
// the first mesh address the vertex array correctly and only they are drawn.
class C3DModel : public C3dsFileLoader {
public:
    std::vector<C3DObject*> objects;  // owned
    int32_t currentObject = -1;
    uint8_t objectOpen = 0;
    std::vector<C3DMaterial> materials;
    std::vector<C3DCamera> cameras;

    C3DModel() = default;
    ~C3DModel() override;
    C3DModel(const C3DModel&) = delete;
    C3DModel& operator=(const C3DModel&) = delete;

    bool OnVertex(float x, float y, float z) override;
    bool OnFace(uint16_t i, uint16_t j, uint16_t k, uint16_t flags, int meshNumber) override;
    bool OnCamera(float x, float y, float z, float targetX, float targetY, float targetZ,
                  float bank, float lens) override;
    bool OnFaceMaterial(const char* name, int faceIndex) override;
    bool OnMapCoord(float u, float v) override;
    bool OnTransform(const float matrix[9], const float translation[3]) override;
    bool OnObject() override;
    bool OnEndOfFile() override;

    // Emits colour (1, 1, 1) and the triangles of one body part (0 to 9) into sink and
    // writes their bounding box as x min, x max, y min, y max, z min, z max (9999 and
    // -9999 when the part is empty). Faces whose indices fall outside the vertex or
    // mapping arrays are skipped.
    void BuildPart(int part, float box[6], CTriangleSink& sink) const;

private:
    C3DObject* openObject() const;
    std::string previousMaterialName;
};

// True when every vertex of the face lies in the given part's region of the model
// (part 0, the torso, is whatever no other part takes).
bool faceInPart(int part, const Vec3& a, const Vec3& b, const Vec3& c);
