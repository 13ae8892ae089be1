#pragma once
#include <GL/gl.h>

// Sets the material of front and back faces in one call.
inline void setMaterial(const GLfloat specular[4], const GLfloat ambient[4],
                        const GLfloat diffuse[4], GLfloat shininess) {
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, shininess);
}
