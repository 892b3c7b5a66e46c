#pragma once

#include "foundation/Event.h"

namespace bw {

// Something that becomes ready once: IsInitialized, and OnInitialized(true) when it does.
class IInitIndicator {
public:
    virtual ~IInitIndicator() = default;
    virtual bool IsInitialized() const = 0;
    virtual Event<const bool&>& OnInitialized() = 0;
};

}  // namespace bw
