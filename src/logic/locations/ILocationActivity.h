#pragma once

#include "foundation/Event.h"

namespace bw {

// Whether a location is the shown one, and the news when that is set: the services of a location that act
// only while it is shown (day cycle, weather, needs, events, rewards, garbage) read it.
class ILocationActivity {
public:
    virtual ~ILocationActivity() = default;
    virtual bool IsActive() const = 0;
    // Raised after every write of the activity, also of an unchanged value.
    virtual Event<bool>& OnActivated() = 0;
};

}  // namespace bw
