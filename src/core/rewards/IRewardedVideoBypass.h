#pragma once

#include "foundation/IReadOnlyReactive.h"

namespace bw {

// What the ads service tells prices about rewarded videos: whether they are bypassed (an ads price is
// then granted without a video). Its change event carries the new value.
class IRewardedVideoBypass {
public:
    virtual ~IRewardedVideoBypass() = default;
    virtual IReadOnlyReactive<bool>& IsRewardedVideoBypass() = 0;
};

}  // namespace bw
