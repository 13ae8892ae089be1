#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "model3ds/C3DModel.h"
#include "model3ds/CTriangleSink.h"
#include "render/Bitmap.h"

namespace {
const std::string kObjects = std::string(BREEZORA_BUILD_DIR) + "/objects/";

class CCountingSink : public CNullTriangleSink {
public:
    int vertices = 0;
    void vertex(const Vec3&) override { ++vertices; }
};

// The generated rider model, read as the figure reads it at start-up.
class ManModel : public testing::Test {
protected:
    std::ostream quiet{nullptr};
    C3DModel model;
    void SetUp() override {
        model.console = &quiet;
        C3dsFileLoader::resetMeshCounter();
        model.Load((kObjects + "man.3ds").c_str());
        ASSERT_TRUE(model.file.is_open());
        ASSERT_EQ(model.objects.size(), 1u);
    }
};
}  // namespace

TEST_F(ManModel, EveryBodyPartIsThereAndInItsPlace) {
    struct Expect {
        const char* name;
        float minLength;  // model height the part must at least span
        float maxAbsY;    // how far from the middle its faces may reach
    };
    const Expect parts[kModelParts] = {
        {"torso", 2.2f, 0.46f},      {"head", 0.8f, 0.3f},
        {"lower leg", 2.0f, 0.45f},  {"lower leg", 2.0f, 0.45f},
        {"upper leg", 2.0f, 0.45f},  {"upper leg", 2.0f, 0.45f},
        {"forearm", 1.4f, 0.9f},     {"forearm", 1.4f, 0.9f},
        {"upper arm", 1.2f, 0.9f},   {"upper arm", 1.2f, 0.9f},
    };
    for (int part = 0; part < kModelParts; ++part) {
        SCOPED_TRACE(testing::Message() << "part " << part << " " << parts[part].name);
        CCountingSink sink;
        float box[6];
        model.BuildPart(part, box, sink);
        EXPECT_GE(sink.vertices, 3 * 20);
        EXPECT_GE(box[5] - box[4], parts[part].minLength);
        // An arm face taken for a leg or the torso would widen those parts beyond the body.
        EXPECT_LE(std::max(std::fabs(box[2]), std::fabs(box[3])), parts[part].maxAbsY);
    }
}

TEST_F(ManModel, ForearmsReachTheHandsAndLegsTheSoles) {
    float box[6];
    CCountingSink sink;
    model.BuildPart(6, box, sink);
    EXPECT_LE(box[4], -0.6f);
    EXPECT_GE(box[2], 0.55f);
    model.BuildPart(2, box, sink);
    EXPECT_LE(box[4], -3.5f);
    EXPECT_LT(box[3], 0.0f);
}

// Pure white is transparent: every mapped point of the figure must land on colour.
TEST_F(ManModel, MappingLandsOnOpaquePixels) {
    auto picture = std::make_unique<CBitmap>();
    ReadBitmap((kObjects + "man.bmp").c_str(), *picture);
    ASSERT_EQ(picture->width, 256u);
    const C3DObject& man = *model.objects[0];
    ASSERT_EQ(man.texCoords.size(), man.vertices.size());
    for (const Vec3& uv : man.texCoords) {
        ASSERT_GE(uv.x, 0.0f);
        ASSERT_LE(uv.x, 1.0f);
        ASSERT_GE(uv.y, 0.0f);
        ASSERT_LE(uv.y, 1.0f);
        const int column = std::min(255, int(uv.x * 256)), row = std::min(255, int(uv.y * 256));
        EXPECT_EQ(picture->pixel(column, row)[3], 255) << uv.x << ", " << uv.y;
    }
}
