#pragma once
#include <cstdint>

#include "render/Bitmap.h"

// Texture names shared by every drawing layer, generated once at start-up and kept.
extern unsigned refractionTexture;  // sea seen through the surface, rendered each frame
extern unsigned reflectionTexture;  // scene mirrored in the sea, rendered each frame
extern unsigned seaTexture;
extern unsigned kiteTexture;
extern unsigned boardTexture;
extern unsigned landTexture;
extern unsigned airTexture;

// The canopy and board pictures behind kiteTexture and boardTexture; boardImage also
// seeds the air-flow field.
extern CBitmap kiteImage;
extern CBitmap boardImage;

// Largest extent that may be uploaded from a 256 x 256 pixel block: a picture may
// declare any size, but only kBitmapSize pixels per side were ever stored.
inline uint32_t uploadExtent(uint32_t declared) {
    return declared < static_cast<uint32_t>(kBitmapSize) ? declared : kBitmapSize;
}

// Generates a texture name with repeat wrapping and linear filters and, when pixels is
// not null, gives it that 256 x 256 RGBA block at the declared size (kept within the
// block). Needs a current GL context.
unsigned CreateTexture(const uint8_t* pixels, uint32_t width, uint32_t height);

// Forgets the texture names and empties the two pictures (tests).
void resetTextures();
