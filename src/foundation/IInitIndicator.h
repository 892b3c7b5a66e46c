#pragma once

#include "foundation/Event.h"

namespace bw {

// A service that becomes ready some time after it exists: OnInitialized(true) when it becomes ready,
// OnInitialized(false) when it stops being ready.
class IInitIndicator {
public:
    virtual ~IInitIndicator() = default;
    virtual bool IsInitialized() const = 0;
    virtual Event<bool>& OnInitialized() = 0;
};

}  // namespace bw
