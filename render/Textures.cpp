#include "render/Textures.h"

unsigned int refractionTexture = 0;
unsigned int reflectionTexture = 0;
unsigned int seaTexture = 0;
unsigned int kiteTexture = 0;
unsigned int boardTexture = 0;
unsigned int landTexture = 0;
unsigned int airTexture = 0;

void resetTextureNames() {
    refractionTexture = reflectionTexture = seaTexture = 0;
    kiteTexture = boardTexture = landTexture = airTexture = 0;
}
