#pragma once

#include <vector>

#include "foundation/Event.h"

namespace bw {

// Controllers held by key and the events of their coming and going.
template <class TController>
class IManager {
public:
    virtual ~IManager() = default;
    virtual std::vector<TController*> Managed() const = 0;
    virtual Event<TController*>& OnAdded() = 0;
    virtual Event<TController*>& OnRemoved() = 0;
};

}  // namespace bw
