/*
 * Runs the particle field on the graphics card. The constructor makes two N x N float textures, a
 * framebuffer and a pack buffer. Each update swaps which texture is written, renders one particle
 * step from the other texture into it, and draws the frame's spray records over it as coloured
 * lines placed by the cursor. The new positions are read back into the pack buffer, which the draw
 * call then uses as a vertex array of points. CTexelPass saves and restores the viewport,
 * projection and clear colour around this offscreen pass, and every entry point does nothing
 * without advancedRenderTargets.
 */
#include "render/AirFlow.h"

#include <GL/glew.h>

#include "app/Globals.h"
#include "physics/Spray.h"
#include "render/Bitmap.h"
#include "render/Shaders.h"

namespace {

static_assert(kSprayRecordFloats == kSeedRecordFloats && kSprayCapacity <= kMaxSeedsPerFrame,
              "the field draws the simulation's spray records as they are");

constexpr int kTexelBytes = 16;  // RGBA, 32-bit floats
// Only the position half holds particles: 256 x 128 = 32,768.
constexpr int kParticleCount = kAirFlowSize * kAirFlowHalf;

void makeFieldTexture(GLuint texture, const CBitmap& initialState) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Always N x N: the pixel block holds no more, whatever size its file declared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F_ARB, kAirFlowSize, kAirFlowSize, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, initialState.pixels);
}

// Colours carry positions and velocities, so nothing may clamp them to 0..1.
void unclampColours() {
    // Without this entry point the driver's default clamping stays in force.
    if (!glClampColorARB) return;
    glClampColorARB(GL_CLAMP_VERTEX_COLOR_ARB, GL_FALSE);
    glClampColorARB(GL_CLAMP_FRAGMENT_COLOR_ARB, GL_FALSE);
    glClampColorARB(GL_CLAMP_READ_COLOR_ARB, GL_FALSE);
}

// The update pass maps texels one to one onto pixels; the frame's viewport and
// projection come back afterwards.
struct CTexelPass {
    GLint viewport[4] = {};
    GLfloat clearColour[4] = {};

    // Saves the viewport and clear colour that stepField overwrites and pushes the projection for
    // the destructor to pop; the modelview is only loaded with identity, not saved.
    CTexelPass() {
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
        glViewport(0, 0, kAirFlowSize, kAirFlowSize);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glOrtho(0.0, kAirFlowSize, 0.0, kAirFlowSize, -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    ~CTexelPass() {
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        // Leaves modelview as the current matrix mode, which is the mode the glPopMatrix after the
        // pass acts on.
        glMatrixMode(GL_MODELVIEW);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    }
};

// Every texel of the target from the source: positions move by their velocities, the
// velocities relax toward the wind, fall and wander.
void stepField(float dt) {
    // The quad below covers all N x N pixels, so every texel of the target is rewritten and the
    // clear only matters where the program writes nothing.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ZERO);  // what is drawn replaces the target
    glEnable(GL_TEXTURE_2D);
    // The program samples the bound source texture through tex on unit 0; texture coordinates 0..1
    // across the 0..N quad put each fragment on its own source texel.
    UseParticleProgram(dt);
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(0.0f, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(kAirFlowSize, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(kAirFlowSize, kAirFlowSize);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(0.0f, kAirFlowSize);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    // Back to fixed function so the seed lines drawn next carry their vertex colours unchanged.
    glUseProgram(0);
}

// The colours interpolate along the line, so each of the count texels from x gets a value between
// from and to.
void seedLine(float x, float y, float count, const float* from, const float* to) {
    glColor4fv(from);
    glVertex2f(x, y);
    glColor4fv(to);
    glVertex2f(x + count, y);
}

}  // namespace

CAirFlow::CAirFlow(const CBitmap& initialState) {
    // Without the extended targets no GL object is made and the handles stay 0; every other method
    // checks the same flag before using them.
    if (!advancedRenderTargets) return;
    glGenTextures(2, fieldTextures);
    glGenFramebuffersEXT(1, &framebuffer);
    glGenBuffersARB(1, &readbackBuffer);
    glBindBufferARB(GL_PIXEL_PACK_BUFFER_ARB, readbackBuffer);
    // Sized for the whole N x N texture at 16 bytes a texel, 1 MiB, although each update reads
    // back only the left half.
    glBufferDataARB(GL_PIXEL_PACK_BUFFER_ARB, kAirFlowSize * kAirFlowSize * kTexelBytes,
                    nullptr, GL_DYNAMIC_COPY_ARB);
    glBindBufferARB(GL_PIXEL_PACK_BUFFER_ARB, 0);
    unclampColours();
    // Both textures start from the same picture; since current starts at 0, the first update reads
    // texture 0 as its source.
    makeFieldTexture(fieldTextures[0], initialState);
    makeFieldTexture(fieldTextures[1], initialState);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void CAirFlow::writeSeeds(const float (*records)[17], int recordCount) {
    // Negative counts give 0 and large ones kMaxSeedsPerFrame; records past that are not read.
    int seeds = seedsToWrite(recordCount);
    if (seeds == 0) return;
    glLineWidth(1.0f);
    glBegin(GL_LINES);
    for (int i = 0; i < seeds; ++i) {
        const float* r = records[i];
        // The record's last float is the particle count; place clamps it to 0..128 and may start a
        // new row first.
        CSeedPlacement at = cursor.place(r[16]);
        float y = at.row + 0.5f;  // through the texel centres of the row
        seedLine(at.x, y, at.count, r + 0, r + 4);
        // The same span shifted by N/2 columns receives the velocities, so each particle's
        // velocity texel sits in the same row at the same offset from the middle.
        seedLine(kAirFlowHalf + at.x, y, at.count, r + 8, r + 12);
    }
    glEnd();
}

void CAirFlow::UpdateAirFlow(float dt) {
    if (!advancedRenderTargets) return;
    // Flipping first makes current the texture written this frame, while the other one, written
    // last frame, becomes the source.
    current = 1 - current;
    GLuint target = fieldTextures[current];
    // Unbinding before the attach keeps the target from also being the texture bound for sampling
    // at that moment.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer);
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D,
                              target, 0);
    glPushMatrix();
    glBindTexture(GL_TEXTURE_2D, fieldTextures[1 - current]);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    {
        CTexelPass pass;
        stepField(dt);
        writeSeeds(sprayPool.records, sprayPool.recordCount);
        // The queue is emptied even when seedsToWrite took only part of it, so the excess of a
        // frame is dropped.
        sprayPool.recordCount = 0;
    }
    glPopMatrix();
    // The frame's blending state, as the scene pass expects to find it.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);

    // Positions only: the left half, straight into the buffer the points are drawn from.
    glBindTexture(GL_TEXTURE_2D, target);
    glBindBufferARB(GL_PIXEL_PACK_BUFFER_ARB, readbackBuffer);
    glBufferDataARB(GL_PIXEL_PACK_BUFFER_ARB, kAirFlowSize * kAirFlowSize * kTexelBytes,
                    nullptr, GL_STREAM_COPY_ARB);
    glReadBuffer(GL_COLOR_ATTACHMENT0_EXT);
    // With the pack buffer bound, the null pointer is an offset into it: the left 128 columns of
    // all 256 rows land there as RGBA floats, row after row, giving 32,768 vertices.
    glReadPixels(0, 0, kAirFlowHalf, kAirFlowSize, GL_RGBA, GL_FLOAT, nullptr);
    glBindBufferARB(GL_PIXEL_PACK_BUFFER_ARB, 0);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}

void CAirFlow::DrawAirParticles() const {
    if (!advancedRenderTargets) return;
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, readbackBuffer);
    glEnableClientState(GL_VERTEX_ARRAY);
    // Each read-back texel becomes one vertex of four floats, with x, y, z taken from red, green
    // and blue.
    glVertexPointer(4, GL_FLOAT, kTexelBytes, nullptr);
    glPointSize(4.0f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0.9f, 0.9f, 1.0f, 0.8f);
    glEnable(GL_POINT_SMOOTH);
    // All kParticleCount points are drawn each frame, whether or not a seed has reached their
    // texels yet.
    glDrawArrays(GL_POINTS, 0, kParticleCount);
    glDisable(GL_BLEND);
    glPointSize(1.0f);
    glDisableClientState(GL_VERTEX_ARRAY);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
}

void UpdateAirFlow(float dt) {
    // Both the flag and the pointer are checked, so the hook does nothing before start-up has made
    // the field.
    if (advancedRenderTargets && airFlow) airFlow->UpdateAirFlow(dt);
}

void DrawAirParticles() {
    if (advancedRenderTargets && airFlow) airFlow->DrawAirParticles();
}
