/*
 * Raises the initialized event once, with the flag set beforehand for its handlers.
 */
#include "sdk/SdkStandIn.h"

namespace bw {

void SdkStandIn::Update() {
    if (inited) return;
    inited = true;
    sdkInited.Raise();
}

}  // namespace bw
