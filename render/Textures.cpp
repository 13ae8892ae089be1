/*
 * Defines the shared texture names and pictures; resetTextures sets every name back to 0 and
 * blanks both pictures with their size restored to kBitmapSize.
 */
#include "render/Textures.h"

#include <cstring>
#include <initializer_list>

unsigned refractionTexture = 0;
unsigned reflectionTexture = 0;
unsigned seaTexture = 0;
unsigned kiteTexture = 0;
unsigned boardTexture = 0;
unsigned landTexture = 0;
unsigned airTexture = 0;
CBitmap kiteImage;
CBitmap boardImage;

void resetTextures() {
    for (unsigned* name : {&refractionTexture, &reflectionTexture, &seaTexture, &kiteTexture,
                           &boardTexture, &landTexture, &airTexture})
        *name = 0;
    for (CBitmap* image : {&kiteImage, &boardImage}) {
        std::memset(image->pixels, 0, sizeof image->pixels);
        // The size returns to the full block, not to zero.
        image->width = kBitmapSize;
        image->height = kBitmapSize;
    }
}
