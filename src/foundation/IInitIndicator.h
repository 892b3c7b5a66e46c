#pragma once

#include "foundation/Event.h"

namespace bw {

<<<<<<< HEAD
// Something that becomes ready once: IsInitialized, and OnInitialized(true) when it does.
=======
// A service that becomes ready some time after it exists: OnInitialized(true) when it becomes ready,
// OnInitialized(false) when it stops being ready.
>>>>>>> s4
class IInitIndicator {
public:
    virtual ~IInitIndicator() = default;
    virtual bool IsInitialized() const = 0;
<<<<<<< HEAD
    virtual Event<const bool&>& OnInitialized() = 0;
=======
    virtual Event<bool>& OnInitialized() = 0;
>>>>>>> s4
};

}  // namespace bw
