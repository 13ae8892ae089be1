/*
 * Holds the GL side of the rider figure. It uploads the texture, compiles each part into its own
 * display list, and draws the posed figure by multiplying each part's transform onto the modelview
 * matrix.
 */
#include <GL/gl.h>

#include <memory>

#include "model3ds/Rider.h"
#include "model3ds/TriangleSink_gl.h"
#include "render/Bitmap.h"
#include "render/Textures.h"

namespace {
GLuint UploadRiderTexture() {
    // A picture that fails to load stays zero-filled: the figure is then untextured.
    auto picture = std::make_unique<CBitmap>();
    ReadBitmap(kRiderTexturePath, *picture);
    return CreateTexture(picture->pixels, kBitmapSize, kBitmapSize);
}
}  // namespace

CRider::CRider() {
    texture = UploadRiderTexture();
    model = loadRiderModel();
    CGlTriangleSink sink;
    for (int part = 0; part < kModelParts; ++part) {
        partLists[part] = glGenLists(1);
        glNewList(partLists[part], GL_COMPILE);
        // Each list sets white and binds the texture itself; the part's box is measured while the
        // list compiles.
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

// A part whose transform fails is skipped. Lighting goes off for the figure and is always switched
// on afterwards, whatever its state before.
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
