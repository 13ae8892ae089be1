#include "model3ds/Rider.h"

CRider* rider = nullptr;

void CRider::PoseRider(const CKite&) {}
