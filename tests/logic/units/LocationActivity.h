#pragma once

#include "foundation/Event.h"
#include "logic/locations/ILocationActivity.h"

namespace bw::test {

// Whether the location is shown, as the scene's location loader sets it.
class LocationActivity final : public ILocationActivity {
public:
    bool active = true;
    bool IsActive() const override { return active; }
    Event<bool>& OnActivated() override { return activated; }
    // Sets the activity and raises the news, also for an unchanged value.
    void Set(bool value) {
        active = value;
        activated.Raise(value);
    }

private:
    Event<bool> activated;
};

}  // namespace bw::test
