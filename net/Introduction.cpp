/*
 * Decides one frame's step: a seen hello wins, then the 25 ms spacing, then the limit of 40 tries.
 */
#include "net/Introduction.h"

CIntroduction::Step CIntroduction::next(int now) const {
    if (!pending) return kWait;
    if (helloSeen) return kAnswered;
    if (now - lastTryTime < kIntroductionSpacingMs) return kWait;
    return tries < kIntroductionTries ? kSendHello : kGiveUp;
}
