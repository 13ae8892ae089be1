/*
 * Turns the driver's extension list into the two capability flags that rendering reads.
 */
#include "app/Capabilities.h"

#include <GL/gl.h>

#include "app/Extensions.h"
#include "app/Globals.h"

bool extensionSupported(const char* name) {
    // Without a current context glGetString gives null, which extensionListHas treats as not
    // supported.
    const GLubyte* list = glGetString(GL_EXTENSIONS);
    return extensionListHas(reinterpret_cast<const char*>(list), name);
}

void setCapabilityFlags(bool basicBuild) {
    if (basicBuild) {
        advancedRenderTargets = false;
        shaderSupport = false;
        return;
    }
    // Every test runs, so that the flags are the plain AND of all five answers.
    bool vbo = extensionSupported("GL_ARB_vertex_buffer_object");
    bool pbo = extensionSupported("GL_ARB_pixel_buffer_object");
    bool fbo = extensionSupported("GL_EXT_framebuffer_object");
    bool vertexShader = extensionSupported("GL_ARB_vertex_shader");
    bool fragmentShader = extensionSupported("GL_ARB_fragment_shader");
    // If any one of the three buffer extensions is missing, all advanced render targets are off.
    advancedRenderTargets = vbo && pbo && fbo;
    shaderSupport = vertexShader && fragmentShader;
}
