#pragma once
#include "BmpWriter.h"

// The rider's picture. It shows the face and hair, a wetsuit top with short sleeves,
// board shorts, bare arms and legs and booties, each painted on the region of the
// picture that the model's mapping gives that body piece. Pure white is the transparent
// colour of every picture, so the figure never uses it.
CPicture PaintManPicture();
