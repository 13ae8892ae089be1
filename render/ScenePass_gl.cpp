#include "render/ScenePass.h"

void DrawScenePass(int, CKite*) {}
