#pragma once
// Texture names shared by all drawing code. They are generated at start-up (GL layer);
// until then they are 0, which binds no picture. Plain unsigned so that the GL-free core
// can hold them; GLuint is the same type.

extern unsigned int refractionTexture;  // the sea's under-water image, re-filled every frame
extern unsigned int reflectionTexture;  // the sea's mirrored image, re-filled every frame
extern unsigned int seaTexture;         // the plain sea picture
extern unsigned int kiteTexture;        // the canopy picture
extern unsigned int boardTexture;       // the board outline (white is transparent)
extern unsigned int landTexture;        // the terrain picture
extern unsigned int airTexture;         // the sky picture

void resetTextureNames();
