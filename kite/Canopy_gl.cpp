/*
 * Draws the shaded canopy through a slot's kite shader program. SetKiteUniforms writes the eleven
 * leading and trailing edge points and the eye position into that program. DrawCanopyMesh makes
 * the program current, binds the texture, and plays the fixed mesh from the given display list,
 * compiling it in the current GL context on first use. Both return at once when
 * advancedRenderTargets is clear or the slot is out of range.
 */
#include "kite/Canopy.h"

#include <GL/glew.h>

#include "app/Camera.h"
#include "app/Globals.h"
#include "kite/CanopyEdges.h"
#include "kite/CanopyMesh.h"
#include "render/Shaders.h"

namespace {

// The mesh never changes (all shape comes from the uniforms), so it is sent once.
void compileCanopyList(CCanopyList& list) {
    list.list = glGenLists(1);
    // Marks the list as built before compiling, so a later call in this context only plays it
    // back.
    list.built = 1;
    std::vector<CCanopyVertex> vertices = canopyMeshVertices();
    glNewList(list.list, GL_COMPILE);
    // White, so GL_MODULATE leaves the texture colours unchanged.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_QUADS);
    for (const CCanopyVertex& v : vertices) {
        glTexCoord2f(v.s, v.t);
        // All four mesh parameters go through as the vertex position; the kite shader turns them
        // into a place on the current edges.
        glVertex4f(v.x, v.y, v.z, v.w);
    }
    glEnd();
    glEndList();
}

}  // namespace

void SetKiteUniforms(const CKite& kite, int slot) {
    if (!advancedRenderTargets) return;
    // Guards the shaderSlots index, because SetKiteUniforms can also be called on its own.
    if (slot < 0 || slot >= kShaderSlotCount) return;
    GLuint program = shaderSlots[slot].kiteProgram;
    CCanopyEdges edges = canopyEdges(kite);
    for (int i = 0; i < kCanopyEdgePoints; ++i) {
        const Vec3& le = edges.leading[i];
        const Vec3& te = edges.trailing[i];
        // Locations are looked up by name on every call, so this works for whichever slot's
        // program is passed in.
        glUniform3f(glGetUniformLocation(program, leadingEdgeUniformName(i)), le.x, le.y, le.z);
        glUniform3f(glGetUniformLocation(program, trailingEdgeUniformName(i)), te.x, te.y, te.z);
    }
    // Passes the current eye position to the shader as "campos".
    glUniform3f(glGetUniformLocation(program, "campos"), eyePosition.x, eyePosition.y,
                eyePosition.z);
}

void DrawCanopyMesh(const CKite& kite, int slot, uint32_t texture, CCanopyList& list) {
    // Without the flag there is no kite program (nor the GL 2.0 entry points to use one).
    if (!advancedRenderTargets) return;
    if (slot < 0 || slot >= kShaderSlotCount) return;
    // Must come before SetKiteUniforms, because glUniform writes into the program that is current.
    glUseProgram(shaderSlots[slot].kiteProgram);
    SetKiteUniforms(kite, slot);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Compiled here rather than at start-up, since a display list belongs to the GL context that
    // is current when it is built.
    if (!list.built) compileCanopyList(list);
    glCallList(list.list);
    // Restores fixed-function drawing for whatever is drawn after the canopy.
    glUseProgram(0);
    glDisable(GL_TEXTURE_2D);
}
