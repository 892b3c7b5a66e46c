#pragma once

#include "foundation/Event.h"

namespace bw {

// The maker's SDK as the rest of the game reaches it: one facade, handed out by KorvenitLocator.
class IKorvenit {
public:
    virtual ~IKorvenit() = default;

    // Raised once per run on the main thread when the SDK's start-up is done. It does not replay: a
    // listener added afterwards never hears it, so late listeners ask IsSdkInited() as well.
    virtual Event<>& OnSdkInited() = 0;
    virtual bool IsSdkInited() const = 0;
};

}  // namespace bw
