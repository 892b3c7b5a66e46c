#pragma once

namespace bw {

// Where a trader reports the outcome of one payment, exactly once: at once or when a purchase or a video
// has ended.
class ITradeResultHandler {
public:
    virtual ~ITradeResultHandler() = default;
    virtual void SetResult(bool success) = 0;
};

}  // namespace bw
