#include <GL/gl.h>

#include <memory>

#include "model3ds/Rider.h"
#include "model3ds/TriangleSink_gl.h"
#include "render/Bitmap.h"

namespace {
GLuint UploadRiderTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    // A picture that fails to load stays zero-filled: the figure is then untextured.
    auto picture = std::make_unique<CBitmap>();
    ReadBitmap(kRiderTexturePath, *picture);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kBitmapSize, kBitmapSize, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture->pixels);
    return name;
}
}  // namespace

CRider::CRider() {
    texture = UploadRiderTexture();
    model = loadRiderModel();
    CGlTriangleSink sink;
    for (int part = 0; part < kModelParts; ++part) {
        partLists[part] = glGenLists(1);
        glNewList(partLists[part], GL_COMPILE);
        glColor3f(1.0f, 1.0f, 1.0f);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture);
        float box[6];
        model->BuildPart(part, box, sink);
        glDisable(GL_TEXTURE_2D);
        glEndList();
        setPartSize(part, box);
    }
}

void CRider::DrawRider() const {
    glDisable(GL_LIGHTING);
    for (const CRiderSegment& segment : kRiderDrawOrder) {
        CMatrix4 transform;
        if (!partTransform(segment, transform)) continue;
        glPushMatrix();
        glMultMatrixf(transform.m);
        glCallList(partLists[segment.part]);
        glPopMatrix();
    }
    glEnable(GL_LIGHTING);
}
