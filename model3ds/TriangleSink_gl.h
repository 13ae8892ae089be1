#pragma once
#include "model3ds/CTriangleSink.h"

// Sends a model part's triangles to OpenGL (usually into the display list being compiled).
class CGlTriangleSink : public CTriangleSink {
public:
    void color(float r, float g, float b) override;
    void beginTriangles() override;
    void normal(const Vec3& n) override;
    void texCoord(float s, float t) override;
    void vertex(const Vec3& p) override;
    void endTriangles() override;
};
