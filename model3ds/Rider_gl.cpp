#include "model3ds/Rider.h"

CRider::CRider() {}
CRider::~CRider() {}
void CRider::DrawRider() const {}
