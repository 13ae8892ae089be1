/*
 * Checks the model side of the 3DS loader: how faces are sorted into body parts, how BuildPart
 * sends a part's triangles and bounding box to a triangle sink, and how C3DModel's callbacks store
 * objects, transforms, materials and cameras. A recording sink stands in for the GL layer and
 * keeps every vertex and texture coordinate it receives. Fixture files go through the real loader
 * after the process-wide mesh counter is reset, because the mesh number matters to drawing. Other
 * tests call the callbacks directly to build a model without any file.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ChunkFixture.h"
#include "model3ds/C3DModel.h"
#include "model3ds/CTriangleSink.h"

namespace {
// Records what a part emits, as the GL layer would receive it.
class CRecordingSink : public CTriangleSink {
public:
    std::vector<Vec3> vertices;
    std::vector<std::pair<float, float>> texCoords;
    int normals = 0, begins = 0, ends = 0;
    void color(float, float, float) override {}
    void beginTriangles() override { ++begins; }
    void normal(const Vec3&) override { ++normals; }
    void texCoord(float s, float t) override { texCoords.push_back({s, t}); }
    void vertex(const Vec3& p) override { vertices.push_back(p); }
    void endTriangles() override { ++ends; }
};

// Asks faceInPart about every part and collects all matches, so a test can see a face that falls
// into two parts or into none.
std::set<int> partsOf(const Vec3& a, const Vec3& b, const Vec3& c) {
    std::set<int> parts;
    for (int part = 0; part < kModelParts; ++part)
        if (faceInPart(part, a, b, c)) parts.insert(part);
    return parts;
}

// Loads a fixture as the first file of the process would be loaded.
void loadFresh(C3DModel& model, const C3dsChunkWriter& w, const std::string& name) {
    // Resetting the static counter numbers the fixture's meshes as they would be in a fresh
    // process, whatever other tests loaded before.
    C3dsFileLoader::resetMeshCounter();
    loadAndCapture(model, saveFixture(w, name));
}
}  // namespace

TEST(BodyParts, FacesFallIntoTheirClasses) {
    struct Case {
        const char* what;
        float y[3];
        float z[3];
        std::set<int> parts;
    };
    // Each case puts a triangle at x = 0 with the given y and z at its three corners. The cases
    // show that z = 2.3 is not yet head, that the knee and elbow bands fall into two parts each,
    // and that hips spanning both sides of y = 0 stay torso.
    const Case cases[] = {
        {"head boundary is exclusive", {0, 0, 0}, {2.3f, 2.3f, 2.3f}, {0}},
        {"just above it is head", {0, 0, 0}, {2.31f, 2.31f, 2.31f}, {1}},
        {"y = 0 belongs to the y >= 0 leg", {0, 0, 0}, {-3, -3, -3}, {3}},
        {"lower leg, negative side", {-0.1f, -0.1f, -0.1f}, {-3, -3, -3}, {2}},
        {"knee region is in both leg parts", {-0.1f, -0.1f, -0.1f}, {-1.5f, -1.5f, -1.5f}, {2, 4}},
        {"upper leg", {0.2f, 0.2f, 0.2f}, {0, 0, 0}, {5}},
        {"arm low beside the hip stays a leg", {0.6f, 0.6f, 0.6f}, {0.5f, 0, 0}, {5}},
        {"forearm touches the elbow band", {0.6f, 0.6f, 0.6f}, {0.85f, 0, 0}, {6}},
        {"forearm, other side", {-0.6f, -0.6f, -0.6f}, {0.85f, 0, 0}, {7}},
        {"upper arm", {0.5f, 0.5f, 0.5f}, {1.5f, 1.5f, 1.0f}, {8}},
        {"upper arm, other side", {-0.5f, -0.5f, -0.5f}, {1.5f, 1.5f, 1.0f}, {9}},
        {"elbow band is forearm and upper arm", {0.6f, 0.6f, 0.6f}, {0.85f, 0.85f, 0.85f}, {6, 8}},
        {"too close to the body for a forearm", {0.52f, 0.52f, 0.52f}, {0.85f, 0, 0}, {0}},
        {"hips across both sides are torso", {-0.2f, 0.2f, 0.2f}, {0, 0, 0}, {0}},
        {"chest", {-0.3f, 0.3f, 0}, {1.5f, 1.5f, 2}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(partsOf({0, c.y[0], c.z[0]}, {0, c.y[1], c.z[1]}, {0, c.y[2], c.z[2]}), c.parts);
    }
}

TEST(BodyParts, OnlyTheFirstMeshIsDrawnWithSwappedMapping) {
    // Mesh 1: a head triangle with mapping (0, 0.5), (0.1, 0.5), (0.2, 0.5); mesh 2
    // another head triangle, its indices counting from 0 again.
    C3DModel model;
    // Both meshes lie above z = 2.3, so both are head triangles, and they end up as one object
    // with six vertices.
    loadFresh(model, twoMeshFile({0, 0, 2.5f, 1, 0, 2.6f, 0, 1, 2.7f}, {0, 0, 3, 1, 0, 3, 0, 1, 3}),
              "two_heads");
    ASSERT_EQ(model.objects.size(), 1u);
    EXPECT_EQ(model.objects[0]->vertices.size(), 6u);

    CRecordingSink sink;
    float box[6];
    model.BuildPart(1, box, sink);
    // Only the first mesh's triangle reaches the sink, even though the second one is also a head.
    ASSERT_EQ(sink.vertices.size(), 3u);
    EXPECT_EQ(sink.normals, 1);
    EXPECT_EQ(sink.begins, 1);
    EXPECT_EQ(sink.ends, 1);
    EXPECT_EQ(sink.vertices[2], Vec3(0, 1, 2.7f));
    // writeTriMesh maps vertex i to (0.1 * i, 0.5), so vertex 1 has u = 0.1 and v = 0.5, and the
    // sink receives them swapped.
    EXPECT_FLOAT_EQ(sink.texCoords[1].first, 0.5f);   // s = v
    EXPECT_FLOAT_EQ(sink.texCoords[1].second, 0.1f);  // t = u
    // The box is laid out as x min, x max, y min, y max, z min, z max over the three emitted
    // vertices: x 0..1, y 0..1, z 2.5..2.7.
    const float expected[6] = {0, 1, 0, 1, 2.5f, 2.7f};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(box[i], expected[i]) << i;
}

TEST(BodyParts, EmptyPartKeepsTheOpenBox) {
    C3DModel model;
    CRecordingSink sink;
    float box[6];
    model.BuildPart(0, box, sink);
    EXPECT_TRUE(sink.vertices.empty());
    // With no faces the box stays open, every minimum at 9999 and every maximum at -9999, so any
    // later vertex would replace it.
    const float expected[6] = {9999, -9999, 9999, -9999, 9999, -9999};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(box[i], expected[i]) << i;
}

TEST(BodyParts, FacesOutsideTheArraysAreSkipped) {
    C3DModel model;
    // Opens the object that the following vertices, mappings and faces go into.
    model.OnObject();
    for (float z : {0.0f, 1.0f, 2.0f}) model.OnVertex(0, 0, z);
    model.OnMapCoord(0.25f, 0.75f);
    model.OnMapCoord(0.25f, 0.75f);  // one mapping short of the vertices
    model.OnFace(0, 1, 7, 0, 1);     // vertex 7 does not exist
    model.OnFace(0, 1, 2, 0, 1);     // vertex 2 has no mapping
    // Vertices 0 and 1 both exist and both have mappings, so this is the only face drawn.
    model.OnFace(1, 0, 1, 0, 1);     // sound
    CRecordingSink sink;
    float box[6];
    model.BuildPart(0, box, sink);
    ASSERT_EQ(sink.vertices.size(), 3u);
    // Vertex 1's mapping (0.25, 0.75) arrives swapped as s = 0.75, t = 0.25.
    EXPECT_FLOAT_EQ(sink.texCoords[0].first, 0.75f);
    EXPECT_FLOAT_EQ(sink.texCoords[0].second, 0.25f);
}

TEST(ModelContainer, DataWithoutAnOpenObjectIsDropped) {
    C3DModel model;
    const float matrix[9] = {}, translation[3] = {};
    // Before OnObject there is no object, so each callback returns false and stores nothing.
    EXPECT_FALSE(model.OnVertex(1, 2, 3));
    EXPECT_FALSE(model.OnFace(0, 1, 2, 0, 1));
    EXPECT_FALSE(model.OnMapCoord(0, 0));
    EXPECT_FALSE(model.OnTransform(matrix, translation));
    EXPECT_TRUE(model.objects.empty());
    model.OnObject();
    model.OnEndOfFile();
    // OnEndOfFile closes the object, so data arriving after it is refused as well.
    EXPECT_FALSE(model.OnVertex(1, 2, 3));
    EXPECT_TRUE(model.objects[0]->vertices.empty());
}

TEST(ModelContainer, TransformIsStoredTransposed) {
    C3DModel model;
    model.OnObject();
    const float matrix[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9}, translation[3] = {10, 11, 12};
    EXPECT_TRUE(model.OnTransform(matrix, translation));
    // matrix[3] = 4 lands at rotation[0][1] and matrix[1] = 2 at rotation[1][0]; rows and columns
    // are swapped.
    EXPECT_EQ(model.objects[0]->rotation[0][1], 4.0f);
    EXPECT_EQ(model.objects[0]->rotation[1][0], 2.0f);
    EXPECT_EQ(model.objects[0]->translation, Vec3(10, 11, 12));
}

TEST(ModelContainer, FaceMaterialsShareRecordsByName) {
    C3DModel model;
    model.OnObject();
    for (int i = 0; i < 4; ++i) model.OnFace(0, 1, 2, 0, 1);
    const std::string longName(150, 'm');
    EXPECT_TRUE(model.OnFaceMaterial("skin", 0));
    EXPECT_TRUE(model.OnFaceMaterial("suit", 1));
    EXPECT_TRUE(model.OnFaceMaterial("skin", 2));
    // A null name reuses the previous one, so face 3 shares the record of "skin".
    EXPECT_TRUE(model.OnFaceMaterial(nullptr, 3));  // the previous name again
    // The call returns false because face 4 does not exist, yet the new name still becomes a third
    // material record.
    EXPECT_FALSE(model.OnFaceMaterial(longName.c_str(), 4));  // no face 4: nothing written
    const auto& faces = model.objects[0]->faces;
    EXPECT_EQ(faces[0].material, 0);
    EXPECT_EQ(faces[1].material, 1);
    EXPECT_EQ(faces[2].material, 0);
    EXPECT_EQ(faces[3].material, 0);
    ASSERT_EQ(model.materials.size(), 3u);
    // The stored name is cut to its first 99 characters.
    EXPECT_EQ(std::string(model.materials[2].name), longName.substr(0, 99));
    // A new material starts with 1.0 as its first colour component.
    EXPECT_EQ(model.materials[2].color[0], 1.0f);
}

TEST(ModelContainer, CamerasAreKeptSilently) {
    C3dsChunkWriter w;
    w.begin(0x4700);
    for (int i = 1; i <= 8; ++i) w.f32(float(i));
    w.end();
    C3DModel model;
    // The camera is stored, but only its detection line is printed, with none of its values.
    EXPECT_EQ(loadAndCapture(model, saveFixture(w, "camera")), "Chunk Camera detected\n");
    ASSERT_EQ(model.cameras.size(), 1u);
    EXPECT_EQ(model.cameras[0].lens, 8.0f);
}
