#include "render/WaterReflection.h"

#include <GL/glew.h>

#include "app/Globals.h"
#include "render/ScenePass.h"
#include "render/Shaders.h"
#include "render/Textures.h"
#include "render/Water.h"

namespace {

// Copies the current viewport into texture, re-specified at that size, so that the water
// program's screen-to-texture mapping matches the picture at any window size.
void copyViewportInto(GLuint texture) {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, viewport[2], viewport[3], 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, viewport[0], viewport[1], viewport[2],
                        viewport[3]);
}

void clearScreen() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }

// What lies under the surface (y <= 9.58).
void drawRefraction() {
    const GLdouble below[4] = {0.0, -1.0, 0.0, kWaterClipHeight};
    glClipPlane(GL_CLIP_PLANE1, below);
    glEnable(GL_CLIP_PLANE1);
    DrawScenePass(0, localKite);
    copyViewportInto(refractionTexture);
    glDisable(GL_CLIP_PLANE1);
    clearScreen();
}

// The world mirrored in the surface, keeping what lies above it (y >= 9.58).
void drawReflection() {
    glPushMatrix();
    glTranslatef(0.0f, kSeaLevel, 0.0f);
    glScalef(1.0f, -1.0f, 1.0f);
    glTranslatef(0.0f, -kSeaLevel, 0.0f);
    const GLdouble above[4] = {0.0, 1.0, 0.0, -kWaterClipHeight};
    glClipPlane(GL_CLIP_PLANE1, above);  // under the mirrored matrix
    glEnable(GL_CLIP_PLANE1);
    DrawScenePass(0, localKite);
    copyViewportInto(reflectionTexture);
    glDisable(GL_CLIP_PLANE1);
    glPopMatrix();
    clearScreen();
}

}  // namespace

bool PrepareReflectingSea() {
    if (!advancedRenderTargets) return false;
    advanceWaterTime();
    glEnable(GL_TEXTURE_2D);
    clearScreen();
    drawRefraction();
    drawReflection();
    glBindTexture(GL_TEXTURE_2D, reflectionTexture);
    glEnable(GL_TEXTURE_2D);
    UseWaterProgram();
    return true;
}
