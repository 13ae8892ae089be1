#include "render/Textures.h"

#include <GL/gl.h>

unsigned CreateTexture(const uint8_t* pixels, uint32_t width, uint32_t height) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (pixels) {
        // A picture that failed to load may declare any size; the block holds no more
        // than kBitmapSize pixels per side, so nothing larger is ever read from it.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, uploadExtent(width), uploadExtent(height), 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    return name;
}
